#pragma once
// The unboxing on the mini-game bench (the real scene, host and contract), with its own
// helpers: the chosen level and its steps, a drag step's finger held low on the screen, and
// the level's decision buttons.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/SadUnboxing/SadUnboxing_Minigame.h"
#include "platform/engine/Time.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/gamebench/MiniGameBench.h"

namespace sadunboxingtest {

using namespace MiniGames::SadUnboxing;
using Kind = MiniGameSystem::GameData::MiniGameTypes;

// The levels: real (tap, drag, drag) and fake (drag, tap, drag).
constexpr int Sneakers = 0, Headphones = 1;

class SadUnboxingFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;
  const engine::Vector2 ScrubPoint{540, 400};

  void StartOn(int levelIndex) {
    Activate(Kind::SadUnboxing, levelIndex);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Level(), nullptr);
  }

  SadUnboxing_Minigame* Game() const { return MiniGameBench::Game<SadUnboxing_Minigame>(); }
  SadUnboxing_Level* Level() const { return Game()->_gameplay->CurrentLevel(); }
  SadUnboxing_AnimationPlayers* StepAt(int i) const { return Level()->_detectors[static_cast<std::size_t>(i)].Get(); }
  SadUnboxing_FakeOrReal* Decision() const { return Level()->_decision.Get(); }
  engine::GameObject* Unboxing() const { return Level()->_animEventTrigger->gameObject(); }
  float MotionTime() const { return StepAt(0)->_mainAnimator->GetFloat(SadUnboxing_AnimationPlayers::MotionTimeParameter); }
  static double Now() { return engine::Time::unscaledTime(); }

  // Every step played as the player does: taps on the spot, scrubs held until the step ends.
  void PlaySteps() {
    for (const auto& stepRef : Level()->_detectors) {
      SadUnboxing_AnimationPlayers* step = stepRef.Get();
      ASSERT_TRUE(AdvanceUntil([step] { return step->stageRunning; }, 2)) << step->_nextAnimationTrigger;
      if (step->playWithTap) {
        Tap(step->gameObject());
      } else {
        Press(ScrubPoint);
        MoveTo(ScrubPoint + engine::Vector2(0, 100), 0.1f);
        ASSERT_TRUE(AdvanceUntil([step] { return !step->stageRunning; }, 3)) << step->_nextAnimationTrigger;
        Release();
      }
      ASSERT_FALSE(step->stageRunning) << step->_nextAnimationTrigger;
    }
  }
  void WaitForButtons() {
    ASSERT_TRUE(AdvanceUntil([this] { return Decision()->gameObject()->activeInHierarchy(); }, 4)) << "the buttons never came";
  }
};

}  // namespace sadunboxingtest
