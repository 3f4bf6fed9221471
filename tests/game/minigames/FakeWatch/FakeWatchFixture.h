#pragma once
// The watch inspection on the mini-game bench, with its own helpers: its stages and parts,
// the scrub and the placing by touches, the joystick and the decision panel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/FakeWatch/FakeWatchPlayer.h"
#include "game/minigames/FakeWatch/FakeWatch_DragObjects.h"
#include "game/minigames/FakeWatch/FakeWatch_Gameplay.h"
#include "game/minigames/FakeWatch/FakeWatch_InputController.h"
#include "game/minigames/FakeWatch/FakeWatch_Level.h"
#include "game/minigames/FakeWatch/FakeWatch_Minigame.h"
#include "game/minigames/FakeWatch/FakeWatch_MotionBehaviour.h"
#include "game/minigames/FakeWatch/FakeWatch_RealOrFakeState.h"
#include "game/minigames/FakeWatch/FakeWatch_RotateBehaviour.h"
#include "game/minigames/FakeWatch/FakeWatch_Stage.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/gamebench/MiniGameBench.h"

namespace fakewatchtest {

using namespace MiniGames::FakeWatch;
namespace GameData = MiniGameSystem::GameData;

class FakeWatchFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr int Finger = 0;

  void StartOn(int levelIndex) {
    Activate(GameData::MiniGameTypes::FakeWatch, levelIndex);
    ASSERT_NE(Game(), nullptr);
    engine::Haptics::ClearCalls();
  }

  FakeWatch_Minigame* Game() const { return MiniGameBench::Game<FakeWatch_Minigame>(); }
  FakeWatch_Gameplay* Gameplay() const { return Game()->_gameplay.Get(); }
  FakeWatch_Level* Level() const { return Gameplay()->_levelObject.Get(); }
  FakeWatch_KaktirStage* Kaktir() const { return dynamic_cast<FakeWatch_KaktirStage*>(Level()->Stage(WatchStages::Kaktir)); }
  FakeWatch_RevealStage* Reveal() const { return dynamic_cast<FakeWatch_RevealStage*>(Level()->Stage(WatchStages::Reveal)); }
  FakeWatch_RotateStage* Rotate() const { return dynamic_cast<FakeWatch_RotateStage*>(Level()->Stage(WatchStages::Rotate)); }
  FakeWatch_MotionBehaviour* Motion() const { return Kaktir()->_motion.Get(); }
  FakeWatch_DragObjects* Part(std::size_t i) const { return Reveal()->_dragObjects.at(i).Get(); }
  FakeWatch_RotateBehaviour* Watch() const { return Rotate()->_watch.Get(); }
  FakeWatch_RatioInputController* Joystick() const { return Watch()->_input.Get(); }
  FakeWatch_RealOrFakeState* Panel() const { return Gameplay()->_fakeReal.Get(); }
  bool PanelShown() const { return Panel()->gameObject()->activeInHierarchy(); }

  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }
  // One frame with the finger moved by the pixels.
  void MoveBy(engine::Vector2& finger, const engine::Vector2& by) {
    finger += by;
    Touches().Move(Finger, finger);
    Frames(1);
  }

  // Scrubs by moving frames until the watch jumps open, then lifts the finger and waits for
  // the closing clip's event.
  void ScrubOpen() {
    engine::Vector2 finger(540, 1500);
    Press(finger);
    for (int i = 0; i < 600 && !Motion()->AnimFinished(); ++i) MoveBy(finger, engine::Vector2(0, i % 100 < 50 ? -12 : 12));
    Release();
    ASSERT_TRUE(AdvanceUntil([this] { return Level()->CurrentState() == WatchStages::Reveal; }, 2)) << ContractJoined();
  }

  // Carries the part over its place, holds until it has caught up, and lets go.
  void CarryToPlace(FakeWatch_DragObjects* part, const engine::Vector3& offset = engine::Vector3(0.0f)) {
    Press(part->gameObject());
    MoveTo(part->_place->transform()->position() + offset, 0.3f);
    Advance(1);
  }

  void PlaceAll() {
    for (std::size_t i = 0; i < Reveal()->_dragObjects.size(); ++i) {
      CarryToPlace(Part(i));
      Release();
    }
    ASSERT_TRUE(AdvanceUntil([this] { return Level()->CurrentState() == WatchStages::Rotate; }, 2)) << ContractJoined();
    Advance(0.9);  // the joystick comes on with the stage
  }

  // Turns the joystick until the decision panel opens.
  void TurnUntilDecision() {
    engine::Vector2 finger(540, 600);
    Press(finger);
    for (int i = 0; i < 600 && !PanelShown(); ++i) MoveBy(finger, engine::Vector2(i % 60 < 30 ? 8 : -8, 0));
    Release();
    ASSERT_TRUE(PanelShown()) << ContractJoined();
  }

  FakeWatchPlayer* Player() {
    auto* player = dynamic_cast<FakeWatchPlayer*>(Module().AddPlayer(*Game()));
    player->OnStep = [this](const std::string& step) { journal.Add("player " + step); };
    return player;
  }

  int TransientCount() const {
    int n = 0;
    for (const auto& c : engine::Haptics::calls())
      if (c.operation == "Transient" && c.intensity == 0.8f && c.sharpness == 0.2f) ++n;
    return n;
  }
};

}  // namespace fakewatchtest
