#pragma once
// The cake-or-real game on the mini-game bench (the real scene, host and contract), with its
// own helpers: the level, scale and knife, the prompt's wait, swipes and strokes by finger.
#include <string>

#include <gtest/gtest.h>

#include "game/minigames/CakeOrReal/CakeOrRealLevelManager.h"
#include "game/minigames/CakeOrReal/CakeOrRealMinigameManager.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/gamebench/MiniGameBench.h"

namespace cakeorrealtest {

using namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts;
using Kind = MiniGameSystem::GameData::MiniGameTypes;
using KnifeStage = CakeOrRealKnifeBehaviour::Stage;

class CakeOrRealFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;

  void StartOn(int levelIndex) {
    Activate(Kind::CakeOrReal, levelIndex);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Level(), nullptr);
    engine::Haptics::ClearCalls();
  }

  CakeOrRealMinigameManager* Game() const { return MiniGameBench::Game<CakeOrRealMinigameManager>(); }
  CakeOrRealLevelManager* Level() const { return Game() ? Game()->CurrentLevel() : nullptr; }
  CakeOrRealKnifeBehaviour* Knife() const { return Level()->_knifeBehaviour.Get(); }
  CakeOrRealMeterBehaviour* Meter() const { return Level()->_meterBehaviour.Get(); }
  CakeOrRealObjectBehaviour* Object(int i) const { return Level()->_objectBehaviours[static_cast<std::size_t>(i)].Get(); }
  static double Now() { return engine::Time::unscaledTime(); }
  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }
  static engine::Vector2 Centre() {
    return {static_cast<float>(engine::Screen::width()) / 2, static_cast<float>(engine::Screen::height()) / 2};
  }

  // Frames until the current object's prompt accepts a verdict.
  void WaitForPrompt(double limit = 3) {
    ASSERT_TRUE(AdvanceUntil([this] { return Level()->DecisionParentShown() && !Level()->Decided(); }, limit))
        << "no prompt for object " << Level()->CurrentObjectIndex();
  }
  // One drag event of dx pixels from the centre, then the finger lifts.
  void Swipe(float dx) {
    Touches().Press(0, Centre());
    Touches().Move(0, Centre() + engine::Vector2(dx, 0));
    Touches().Release(0);
    Frames(2);
  }
  // "cake" by a left swipe, "real" by a right one.
  void Verdict(bool cake) { Swipe(cake ? -60.0f : 60.0f); }
  void WaitForKnife(KnifeStage stage, double limit = 3) {
    ASSERT_TRUE(AdvanceUntil([this, stage] { return Knife()->CurrentStage() == stage; }, limit))
        << "the knife never reached stage " << static_cast<int>(stage);
  }
  // A stroke held until the knife leaves the stage (its bottom), then released.
  void FullStroke() {
    const KnifeStage from = Knife()->CurrentStage();
    Touches().Press(0, Centre());
    ASSERT_TRUE(AdvanceUntil([this, from] { return Knife()->CurrentStage() != from; }, 2));
    Touches().Release(0);
    Frames(2);
  }
  // Both cuts of the cake on the plate, and its presentation.
  void CutTwice() {
    WaitForKnife(KnifeStage::OnStage1);
    FullStroke();
    WaitForKnife(KnifeStage::OnStage2);
    FullStroke();
  }
};

}  // namespace cakeorrealtest
