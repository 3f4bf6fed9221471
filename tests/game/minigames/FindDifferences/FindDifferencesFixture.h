#pragma once
// The spot-the-differences game on the mini-game bench (the real scene, host and contract),
// with its helpers: the controller, the differences, taps on a difference or on the miss area,
// the time the controller started, the counter, the hint states and the haptics by kind.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/FindDifferences/Controller.h"
#include "game/minigames/FindDifferences/FindDifferencesMiniGameManager.h"
#include "game/minigames/FindDifferences/FindDifferencesTemplate.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/Time.h"
#include "tests/game/minigames/FinishDelayCheck.h"
#include "game/framework/ui/LoadingScreenController.h"
#include "tests/gamebench/MiniGameBench.h"

namespace finddifferencestest {

using namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts;
namespace GameData = MiniGameSystem::GameData;

class FindDifferencesFixture : public gamebench::FinishDelayCheck<gamebench::MiniGameBench> {
 protected:
  static constexpr double Frame = 1.5 / 60;

  // Starts the level; with fromTheStart, returns as soon as the controller has started (the
  // loading screen may still be up), noting when.
  void Start(int levelIndex = 0, bool fromTheStart = false) {
    Activate(GameData::MiniGameTypes::FindDifferences, levelIndex, !fromTheStart);
    ASSERT_NE(Ctrl(), nullptr);
    ASSERT_TRUE(AdvanceUntil([this] { return Ctrl()->CurrentLevel() != nullptr; }, 2));
    startedAt = engine::Time::unscaledTime();
  }
  // Started, with the opening over (every difference listens).
  void StartPlaying(int levelIndex = 0) {
    Start(levelIndex);
    ASSERT_TRUE(AdvanceUntil([this] { return Diff(0)->InputEnabled(); }, 4));
  }

  FindDifferencesMiniGameManager* Game() const { return gamebench::MiniGameBench::Game<FindDifferencesMiniGameManager>(); }
  Controller* Ctrl() const { return Game() ? Game()->_controller.Get() : nullptr; }
  std::size_t Count() const { return Ctrl()->CurrentLevel()->_differences.size(); }
  Difference* Diff(std::size_t i) const { return Ctrl()->CurrentLevel()->_differences[i].Get(); }
  std::string Counter() const { return Ctrl()->_remainText->text; }
  float Bar() const { return Ctrl()->_bar->FillRate(); }
  // The animator state of difference i ("" without an animator).
  std::string State(std::size_t i) const {
    auto* a = Diff(i)->_modelAnimator.Get();
    return a ? a->GetCurrentAnimatorStateInfo(0).name : "";
  }
  float StateTime(std::size_t i) const { return Diff(i)->_modelAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime; }

  // A tap on difference i's spot (through the camera), and one on the miss area away from
  // every difference (between the two pictures).
  void TapDifference(std::size_t i) {
    Tap(engine::Vector3(Diff(i)->transform()->position()));
    Frames(1);
  }
  void Miss() {
    Tap(engine::Vector3(0, 0, 10.5f));
    Frames(1);
  }
  double Since() const { return engine::Time::unscaledTime() - startedAt; }

  double startedAt = -1;
};

}  // namespace finddifferencestest
