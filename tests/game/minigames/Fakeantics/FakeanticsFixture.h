#pragma once
// The antique check on the mini-game bench, with its own helpers: its level and stages, the
// crate's motion, the rubbing tool and its stick, the grime surface and the decision panel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/minigames/Fakeantics/Fakeantics_Gameplay.h"
#include "game/minigames/Fakeantics/Fakeantics_Input.h"
#include "game/minigames/Fakeantics/Fakeantics_Level.h"
#include "game/minigames/Fakeantics/Fakeantics_Minigame.h"
#include "game/minigames/Fakeantics/Fakeantics_MotionController.h"
#include "game/minigames/Fakeantics/Fakeantics_RealOrFake.h"
#include "game/minigames/Fakeantics/Fakeantics_RubberMovement.h"
#include "game/minigames/Fakeantics/Fakeantics_Stage.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/SettingsStore.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/paint/PaintChangeCounter.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakeanticstest {

using namespace MiniGames::Fakeantics;
namespace GameData = MiniGameSystem::GameData;

class FakeanticsFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr int Finger = 0;

  // Starts the level with the rewarded item selected.
  void StartOn(int levelIndex = 0, int item = 0) {
    for (int i = 0; i < 2; ++i)
      engine::SettingsStore::SetInt(GameData::GameDataManager::CastItemDataToString(GameData::MiniGameTypes::Fakeantics, i),
                                    static_cast<int>(i == item ? GameData::ItemStatus::Selected : GameData::ItemStatus::Unlock));
    Activate(GameData::MiniGameTypes::Fakeantics, levelIndex);
    ASSERT_NE(Game(), nullptr);
    engine::Haptics::ClearCalls();
  }

  Fakeantics_Minigame* Game() const { return MiniGameBench::Game<Fakeantics_Minigame>(); }
  Fakeantics_Gameplay* Gameplay() const { return Game()->_gameplay.Get(); }
  Fakeantics_Level* Level() const { return Gameplay()->CurrentLevel(); }
  Fakeantics_CrateStage* Crate() const { return dynamic_cast<Fakeantics_CrateStage*>(Level()->Stage(AnticsStages::Crate)); }
  Fakeantics_RubStage* Rub() const { return dynamic_cast<Fakeantics_RubStage*>(Level()->Stage(AnticsStages::Rub)); }
  Fakeantics_MotionController* Motion() const { return Crate()->_motion.Get(); }
  Fakeantics_RubberMovement* Tool() const { return Gameplay()->_rubber.Get(); }
  Fakeantics_InputRatio* Stick() const { return Rub()->_input.Get(); }
  engine::PaintChangeCounter* Grime() const { return Level()->gameObject()->GetComponentInChildren<engine::PaintChangeCounter>(); }
  Fakeantics_RealOrFake* Panel() const { return Gameplay()->fakeanticsRealOrFakeReal.Get(); }
  bool PanelShown() const { return Panel()->gameObject()->activeInHierarchy(); }
  std::string CrateState() const { return Motion()->_motionAnimator->GetCurrentAnimatorStateInfo(0).name; }

  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }

  // Scrubs with a finger until the crate is open, lifts it and waits for the rub stage.
  void OpenCrate() {
    engine::Vector2 finger(540, 500);
    Press(finger);
    MoveTo(finger + engine::Vector2(0, 40), 0.1f);
    ASSERT_TRUE(AdvanceUntil([this] { return Motion()->CurrentIndex() >= Motion()->_stageCount; }, 8)) << ContractJoined();
    Release();
  }
  void ToRubStage(bool untilToolLive = true) {
    OpenCrate();
    ASSERT_TRUE(AdvanceUntil([this] { return Level()->CurrentState() == AnticsStages::Rub; }, 3));
    if (untilToolLive) {
      ASSERT_TRUE(AdvanceUntil([this] { return Tool()->updateGo; }, 1.5));
    }
  }
  // The stick pressed at the screen centre and moved to the deflection.
  static engine::Vector2 StickPoint(const engine::Vector2& ratio, float radius) { return engine::Vector2(540, 960) + ratio * radius; }
  // Rubs rows until the grime counter completes, finger still down.
  void RubUntilInside() {
    const float r = Stick()->DpadRadius();
    Press(StickPoint({0, 0}, r));
    for (int pass = 0; pass < 4 && !Rub()->IsInside(); ++pass)
      for (float y = -0.9f; y <= 0.91f && !Rub()->IsInside(); y += 0.3f) {
        const float half = std::sqrt(std::max(0.0f, 0.81f - y * y));
        MoveTo(StickPoint({-half, y}, r), 0.25f);
        MoveTo(StickPoint({half, y}, r), 0.5f);
      }
    ASSERT_TRUE(Rub()->IsInside()) << "grime " << Grime()->changedRatio();
  }
};

}  // namespace fakeanticstest
