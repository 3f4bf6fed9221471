// The authored levels can be played to their end: every step has control points, and no point
// is manual-only unless some point's check-finished list can enable it (a step with a point
// that nothing lights never ends). A level without steps ends its play when the start wait
// has passed and raises the finish 1.5 s later.
#include <gtest/gtest.h>

#include "game/minigames/SuperFakeCar/SuperFakeCarMiniGameManager.h"
#include "game/minigames/SuperFakeCar/SuperFakeCarTemplate.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace superfakecartest {
namespace {

using namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts;

// Builds the game's template directly, without a mini-game host, and checks the authored levels
// themselves. BuildGame gives each test a Controller whose _levels holds factories, not built
// levels. One test instantiates each level in turn, inspects its steps and destroys it again. The
// other wraps the factories so that the built level has no steps, then starts the controller; the
// wrapping must come before Init, which starts the level.
class SuperFakeCarContentTest : public testsupport::EngineFixture {
 protected:
  // The game's template, built and switched on, with its controller.
  Controller* BuildGame() {
    auto* root = BuildSuperFakeCarTemplate(nullptr);
    root->SetActive(true);
    return root->GetComponent<Controller>();
  }
};

TEST_F(SuperFakeCarContentTest, EveryAuthoredStepCanEnd) {
  auto* controller = BuildGame();
  // The loop below would pass without checking anything if the list were empty, so the count is
  // asserted first.
  ASSERT_EQ(controller->_levels.size(), static_cast<std::size_t>(SuperFakeCarLevelCount));
  for (const auto& levelTemplate : controller->_levels) {
    auto* built = engine::Assets::Instantiate(levelTemplate, controller->transform());
    auto* level = built->GetComponent<Level>();
    ASSERT_NE(level, nullptr) << levelTemplate.address;
    EXPECT_FALSE(level->Steps().empty()) << levelTemplate.address;
    // Counted over the whole level before any point is judged, because a list in one step can
    // enable a point of another: a list in step 2 counts for a manual-only point in step 0.
    std::size_t enablingLists = 0;
    for (const auto& step : level->Steps())
      for (const auto& point : step.StepControlPoints)
        if (point && point->OnControlPointCheckFinished.persistentCount() > 0) ++enablingLists;
    for (std::size_t s = 0; s < level->Steps().size(); ++s) {
      const auto& points = level->Steps()[s].StepControlPoints;
      EXPECT_FALSE(points.empty()) << levelTemplate.address << " step " << s << " has no point";
      for (const auto& point : points) {
        // Stops here on an empty reference, since the checks below go through the point.
        ASSERT_TRUE(point) << levelTemplate.address << " step " << s;
        EXPECT_FALSE(point->_onlyActivateManual && enablingLists == 0)
            << levelTemplate.address << ": " << point->name() << " is manual-only and nothing enables it";
        EXPECT_TRUE(point->_controlPointTrigger && point->_controlPointTrigger->_collider && point->_tapVisualObject) << point->name();
        EXPECT_FALSE(point->_controlPointTrigger->_collider->enabled()) << point->name() << " starts off";
        EXPECT_FALSE(point->_tapVisualObject->activeSelf()) << point->name() << " starts hidden";
      }
    }
    engine::DestroyImmediate(built);
  }
}

TEST_F(SuperFakeCarContentTest, ALevelWithoutStepsEndsItsPlayAfterTheStartWaitAndFinishesLater) {
  auto* controller = BuildGame();
  // Each wrapper captures a copy of the factory it replaces. Capturing the level by reference
  // instead would make the wrapper call itself.
  for (auto& level : controller->_levels)
    level.factory = [build = level.factory](engine::Transform* parent) {
      auto* built = build(parent);
      built->GetComponent<Level>()->_steps.clear();
      return built;
    };
  // A negative time means not finished yet; the assertion on finishedAt below relies on it.
  double finishedAt = -1;
  controller->OnFinish.Subscribe([&finishedAt] { finishedAt = engine::Time::time(); });
  const double started = engine::Time::time();
  controller->Init(0);
  EXPECT_EQ(controller->_processText->text, "00/0");
  auto outroPlaying = [controller] {
    return controller->_cameraController->_cameraAnimator->GetCurrentAnimatorStateInfo(0).name == CameraController::OutroTrigger;
  };
  while (engine::Time::time() < started + Controller::StartSeconds - 0.02) Frames(1);
  // The two loops bracket the end of the wait. With frames of 1/60 s (0.0167 s) the first stops at
  // most about 0.003 s before it, the second at least 0.02 s after it.
  EXPECT_FALSE(controller->GameFinished());
  while (engine::Time::time() < started + Controller::StartSeconds + 0.02) Frames(1);
  EXPECT_TRUE(controller->GameFinished()) << "its play ends when the start wait has passed";
  EXPECT_TRUE(outroPlaying());
  EXPECT_FALSE(controller->_barController->_barParent->activeSelf());
  Advance(Controller::FinishSeconds + 0.1);
  ASSERT_GE(finishedAt, 0);
  // Both waits end on a frame boundary, so each may add up to a frame; hence two frames of
  // tolerance.
  EXPECT_NEAR(finishedAt - started, Controller::StartSeconds + Controller::FinishSeconds, 2.0 / 60);
}

}  // namespace
}  // namespace superfakecartest
