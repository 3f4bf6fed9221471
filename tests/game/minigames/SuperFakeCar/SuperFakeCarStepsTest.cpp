// Taps and steps: a tapped point takes no tap before the tap wait, and its third tap never
// lights it again; the step changes only after the third tap of its every point, the camera
// takes the next step's trigger at once and the points light 1 s later; a manual-only point
// is not lit by its step; the touch particles are used in turn, each halfway between the hit
// point and the camera.
#include <gtest/gtest.h>

#include "game/minigames/SuperFakeCar/SuperFakeCarTemplate.h"
#include "platform/engine/Assets.h"
#include "tests/game/minigames/SuperFakeCar/SuperFakeCarFixture.h"

namespace superfakecartest {
namespace {

// Drives the running level with real taps and checks the rules that link a point, its step, the
// camera and the touch particles. Most tests start the level, wait until step 0 is lit, then tap
// through the fixture's helpers, which wait for a point to light again before each further tap.
// Timing is checked from both sides, just before and just after a wait ends. One test swaps in a
// changed template before the start, and the camera trigger names are checked without a game.
class SuperFakeCarStepsTest : public SuperFakeCarFixture {};

TEST_F(SuperFakeCarStepsTest, APointWaitsBetweenTapsAndItsThirdTapEndsIt) {
  StartLevel();
  WaitForStep(0);
  auto* point = Point(0, 0);
  const float wait = Car()->TapWaitDuration();
  for (int tap = 1; tap <= 2; ++tap) {
    SCOPED_TRACE("tap " + std::to_string(tap));
    TapPoint(point);
    const double tapped = Now();
    EXPECT_EQ(point->Counter(), tap);
    EXPECT_FALSE(Lit(point));
    EXPECT_FALSE(Tappable(point));
    EXPECT_EQ(point->_controlPointAnimator->GetCurrentAnimatorStateInfo(0).name, "Tap" + std::to_string(tap));
    // The early tap comes 0.1 s before the wait ends. TapPoint then runs two more frames, about
    // 0.03 s, so the counter is still read inside the wait.
    AdvanceUntil([&] { return Now() >= tapped + wait - 0.1; }, 1);
    TapPoint(point);
    EXPECT_EQ(point->Counter(), tap) << "no tap before the wait";
    AdvanceUntil([&] { return Now() >= tapped + wait + 0.02; }, 1);
    EXPECT_TRUE(Lit(point));
    EXPECT_TRUE(Tappable(point));
  }
  TapPoint(point);
  EXPECT_EQ(point->Counter(), 3);
  // Taps one and two give a medium impact each and the third gives the success instead; the early
  // taps inside the wait add none.
  EXPECT_EQ(HapticCount(engine::HapticTypes::MediumImpact), 2) << "one a tap before the last";
  EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1) << "the point is finished";
  // Longer than two tap waits, so a point that was going to light again would have done so by now.
  Advance(2 * wait + 1);
  EXPECT_FALSE(Lit(point)) << "the third tap never lights it again";
  EXPECT_FALSE(Tappable(point));
  TapPoint(point);
  EXPECT_EQ(point->Counter(), 3);
}

TEST_F(SuperFakeCarStepsTest, TheStepChangesAfterEveryPointsThirdTapAndTheNextPointsLightASecondAfterTheCamera) {
  StartLevel();
  EXPECT_EQ(CameraState(), "CameraIntro");
  const int points = static_cast<int>(Points(0).size());
  WaitForStep(0);
  // Gives every point its three taps except the last point, which gets two: in round 2 the index
  // points - 1 is skipped.
  for (int round = 0; round < ControlPoint::TapsNeeded; ++round)
    for (int i = 0; i < points; ++i)
      if (round < 2 || i < points - 1) TapWhenLit(Point(0, i));
  // Longer than the 1 s light delay, so a step that changed too early would also show its points
  // lit.
  Advance(1.5);
  EXPECT_EQ(Car()->StepCounter(), 0) << "one point still lacks its third tap";
  for (const auto& p : Points(1)) EXPECT_FALSE(Lit(p.Get()));

  TapWhenLit(Point(0, points - 1));
  // The journaled press time is used because TapPoint runs two more frames before it returns, so
  // Now() would be late.
  const double changed = tapTimes.back();
  EXPECT_EQ(Car()->StepCounter(), 1);
  EXPECT_EQ(CameraState(), CameraController::TriggerOf(1));
  // The delayed call starts in the frame of the press, so the points light within a frame.
  AdvanceUntil([&] { return Now() >= changed + Controller::PointsLightSeconds - 2 * Frame - 0.005; }, 2);
  for (const auto& p : Points(1)) EXPECT_FALSE(Lit(p.Get()) || Tappable(p.Get())) << "not before 1 s";
  AdvanceUntil([&] { return Now() >= changed + Controller::PointsLightSeconds + 0.02; }, 1);
  for (const auto& p : Points(1)) {
    EXPECT_TRUE(Lit(p.Get()));
    EXPECT_TRUE(Tappable(p.Get()));
  }
  CheckStep(1);
  Frames(1);
  EXPECT_EQ(CameraState(), CameraController::TriggerOf(2));
}

TEST(SuperFakeCarCameraTriggers, TheStepsTriggersAndTheEmptyNameBeyondTheFifth) {
  const char* expected[] = {"CameraIntro", "CameraRightFront", "CameraRightBack", "CameraBack", "CameraOutro"};
  for (int step = 0; step < 5; ++step) EXPECT_EQ(CameraController::TriggerOf(step), expected[step]) << step;
  // 5 is the first index past the list and -1 lies before it; both ends must give the empty name.
  for (int step : {5, 6, 40, -1}) EXPECT_EQ(CameraController::TriggerOf(step), "") << step;
}

// The built level with its first point marked manual-only.
void RegisterWithAManualOnlyPoint(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) {
    auto* root = BuildSuperFakeCarTemplate(parent);
    auto* controller = root->GetComponent<Controller>();
    for (auto& level : controller->_levels) {
      // Copies the original factory into the wrapper and marks the point on each level it builds,
      // so the flag is set before the controller can light the step.
      level.factory = [build = level.factory](engine::Transform* levelParent) {
        auto* built = build(levelParent);
        built->GetComponent<Level>()->_steps[0].StepControlPoints[0]->_onlyActivateManual = true;
        return built;
      };
    }
    return root;
  });
}

TEST_F(SuperFakeCarStepsTest, AManualOnlyPointIsNotLitByItsStep) {
  // A local copy of the module, so the replaced registration function is passed to this start
  // alone.
  auto module = SuperFakeCarModule();
  module.RegisterTemplate = &RegisterWithAManualOnlyPoint;
  StartLevel(module);
  // Waits on point 1 because WaitForStep needs every point of the step lit, and point 0 must stay
  // dark.
  ASSERT_TRUE(AdvanceUntil([&] { return Lit(Point(0, 1)); }, 5));
  Frames(2);
  EXPECT_FALSE(Lit(Point(0, 0)));
  EXPECT_FALSE(Tappable(Point(0, 0)));
  for (std::size_t i = 1; i < Points(0).size(); ++i) EXPECT_TRUE(Lit(Points(0)[i].Get()));
  Point(0, 0)->Trigger_Enabled(true);
  EXPECT_TRUE(Lit(Point(0, 0))) << "an authored call lights it";
  EXPECT_TRUE(Tappable(Point(0, 0)));
}

TEST_F(SuperFakeCarStepsTest, TouchParticlesAreUsedInTurnHalfwayToTheCamera) {
  StartLevel();
  WaitForStep(0);
  std::vector<engine::Vector3> hits;
  for (const auto& p : Points(0))
    p->_controlPointTrigger->_genericInputHandler->OnSelect.Subscribe(
        [&hits](const MiniGameSystem::Input::PointerData& data) { hits.push_back(data.pointerPressRaycast.worldPosition); });
  auto* particles = Car()->_particleController.Get();
  ASSERT_EQ(particles->_touchParticle.size(), 4u);
  // Read once for all five taps. Step 0 has at least two points and so needs at least six taps,
  // which means the step, and with it the camera trigger, does not change during the loop.
  const auto camera = Car()->GameCamera()->transform()->position();
  const int points = static_cast<int>(Points(0).size());
  for (int tap = 0; tap < 5; ++tap) {
    SCOPED_TRACE("tap " + std::to_string(tap));
    TapWhenLit(Point(0, tap % points));
    // Exactly one new hit per tap, so hits.back() below belongs to this tap.
    ASSERT_EQ(hits.size(), static_cast<std::size_t>(tap + 1));
    // With four particles, taps 0 to 4 expect 0, 1, 2, 3 and 0 again.
    const int expected = tap % 4;
    EXPECT_EQ(particles->Counter(), expected) << "in turn, back to the first after the last";
    auto* particle = particles->_touchParticle[static_cast<std::size_t>(expected)].Get();
    EXPECT_TRUE(particle->activeSelf());
    const auto midpoint = (hits.back() + camera) * 0.5f;
    EXPECT_NEAR(engine::Vec::Distance(particle->transform()->position(), midpoint), 0, 1e-4);
  }
}

}  // namespace
}  // namespace superfakecartest
