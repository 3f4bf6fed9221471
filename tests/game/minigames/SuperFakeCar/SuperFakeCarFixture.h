#pragma once
// The car inspection on the mini-game bench (the real scene, host and contract), with the
// game's own helpers: its controller, level and control points, taps on a point and the
// waits for a step's points to light.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/minigames/SuperFakeCar/SuperFakeCarMiniGameManager.h"
#include "game/minigames/SuperFakeCar/SuperFakeCarPlayer.h"
#include "platform/engine/Time.h"
#include "tests/gamebench/MiniGameBench.h"

namespace superfakecartest {

using namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts;
using Kind = MiniGameSystem::GameData::MiniGameTypes;

class SuperFakeCarFixture : public gamebench::MiniGameBench {
 protected:
  static constexpr double Frame = 1.0 / 60;

  // Starts the one level; every press on a point is journaled with its time.
  void StartLevel() {
    Activate(Kind::SuperFakeCar, 0);
    ASSERT_NE(Game(), nullptr);
    ASSERT_NE(Car(), nullptr);
    ASSERT_NE(Car()->CurrentLevel(), nullptr);
    for (const auto& step : Car()->CurrentLevel()->Steps())
      for (const auto& point : step.StepControlPoints)
        point->_controlPointTrigger->_genericInputHandler->OnSelect.Subscribe(
            [this](const MiniGameSystem::Input::PointerData&) { tapTimes.push_back(Now()); });
  }
  void StartLevel(const ::MiniGames::MiniGameModule& module) {
    Activate(module, 0);
    ASSERT_NE(Car(), nullptr);
  }

  SuperFakeCarMiniGameManager* Game() const { return MiniGameBench::Game<SuperFakeCarMiniGameManager>(); }
  Controller* Car() const { return Game() ? Game()->_controller.Get() : nullptr; }
  const std::vector<engine::Ref<ControlPoint>>& Points(int step) const {
    return Car()->CurrentLevel()->Steps()[static_cast<std::size_t>(step)].StepControlPoints;
  }
  ControlPoint* Point(int step, int i) const { return Points(step)[static_cast<std::size_t>(i)].Get(); }
  static bool Lit(const ControlPoint* point) { return point->_tapVisualObject->activeSelf(); }
  static bool Tappable(const ControlPoint* point) { return point->_controlPointTrigger->_collider->enabled(); }
  std::string CounterText() const { return Car()->_processText->text; }
  std::string CameraState() const {
    return Car()->_cameraController->_cameraAnimator->GetCurrentAnimatorStateInfo(0).name;
  }
  double Now() const { return engine::Time::unscaledTime(); }

  // Frames until every point of the step is lit; the time it happened.
  double WaitForStep(int step) {
    EXPECT_TRUE(AdvanceUntil(
        [&] {
          for (const auto& p : Points(step))
            if (!Lit(p.Get())) return false;
          return true;
        },
        5))
        << "step " << step << " never lit";
    return Now();
  }
  // A tap on the point; the frames after let a press queued behind the last release arrive.
  void TapPoint(ControlPoint* point) {
    Tap(point->_controlPointTrigger->gameObject());
    Frames(2);
  }
  // Frames until the point is lit again, then taps it.
  void TapWhenLit(ControlPoint* point) {
    ASSERT_TRUE(AdvanceUntil([point] { return Lit(point); }, 2)) << point->name() << " never lit again";
    TapPoint(point);
  }
  // Gives every point of the step its three taps, round after round.
  void CheckStep(int step) {
    WaitForStep(step);
    for (int round = 0; round < ControlPoint::TapsNeeded; ++round)
      for (const auto& p : Points(step)) TapWhenLit(p.Get());
  }

  std::vector<double> tapTimes;
};

}  // namespace superfakecartest
