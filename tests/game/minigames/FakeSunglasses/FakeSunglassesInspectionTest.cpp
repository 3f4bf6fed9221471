// Inspecting a pair: only drag events fill the bar, one frame's time each; the buttons come in
// exactly when that time reaches the appear time, and the count starts again for the next
// pair. The light follows the drags within its clamps, also while the buttons show.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeSunglasses/FakeSunglassesFixture.h"

namespace fakesunglassestest {
namespace {

// The tests share one measure: the fixture sums the frame time of each drag event it hears in
// dragSeconds, and the light's ButtonTimer and the bar's fill are checked against that sum. Hold
// presses without moving, DragFrames sends one move a frame, so a test decides exactly how many
// frames count.
class FakeSunglassesInspectionTest : public FakeSunglassesFixture {};

TEST_F(FakeSunglassesInspectionTest, HoldingTheFingerStillFillsNothingAndTheLightIsOnWhileItIsDown) {
  StartLevel();
  auto lightState = [this] { return Light()->_animation->GetCurrentAnimatorStateInfo(0).name; };
  EXPECT_EQ(lightState(), "Off");
  Hold();
  Frames(1);
  EXPECT_EQ(lightState(), "On") << "a press switches the light on";
  // Twice the appear time passes with the finger down but no move sent, so a timer that counted
  // touch time instead of drag events would bring the buttons in here.
  Advance(2 * Light()->_buttonAppearTime);
  EXPECT_EQ(dragEvents, 0);
  EXPECT_FLOAT_EQ(Light()->ButtonTimer(), 0);
  EXPECT_FLOAT_EQ(Fill(), 0);
  EXPECT_FALSE(ButtonsIn());
  EXPECT_EQ(PanelState(), "Hidden");
  Lift();
  Frames(1);
  EXPECT_EQ(lightState(), "Off") << "lifting the finger switches it off";
}

TEST_F(FakeSunglassesInspectionTest, ButtonsComeInExactlyWhenDragTimeReachesTheAppearTimeAndTheCountRestartsPerPair) {
  StartLevel();
  const float appearTime = Light()->_buttonAppearTime;
  // FramesToReach adds float frame times one by one instead of dividing, so its rounding matches
  // the light's own sum and the count is exact to the frame.
  const int needed = FramesToReach(appearTime);
  // Two rounds leave one of the level's three pairs over, so a next pair follows each answer and
  // the checks at the end of the loop hold in both rounds.
  for (int pair = 0; pair < 2; ++pair) {
    SCOPED_TRACE("pair " + std::to_string(pair + 1));
    dragEvents = 0;
    dragSeconds = 0;
    Hold();
    DragFrames(needed - 1);
    ASSERT_EQ(dragEvents, needed - 1);
    EXPECT_LT(dragSeconds, appearTime);
    EXPECT_FALSE(Light()->IsAppeared);
    EXPECT_NEAR(Fill(), dragSeconds / appearTime, 1e-5);
    EXPECT_NE(PanelState(), "Enter");
    EXPECT_FALSE(ButtonsIn());
    DragFrames(1);
    EXPECT_GE(dragSeconds, appearTime);
    EXPECT_TRUE(Light()->IsAppeared);
    EXPECT_FLOAT_EQ(Light()->ButtonTimer(), 0) << "the timer restarts for the next pair";
    EXPECT_EQ(PanelState(), "Enter");
    EXPECT_TRUE(Bar()->IsDisabled()) << "the bar hides";
    Frames(1);
    EXPECT_TRUE(ButtonsIn());
    // Further drags add nothing until the next pair.
    DragFrames(10);
    EXPECT_FLOAT_EQ(Light()->ButtonTimer(), 0);
    Lift();
    // The answer is read from the pair in view, so it is right whichever pair this is; a wrong one
    // would end the run of pairs.
    Tap(Button(Level()->CurrentGlasses()->falsity)->gameObject());
    // Shrinking and growing take one SwapSeconds each, 0.4 s, so the wait is 0.85 s, with 0.05 s
    // to spare.
    Advance(2 * FakeSunglassesLevelManager::SwapSeconds + 0.05);
    ASSERT_FALSE(Light()->IsAppeared) << "the next pair is being inspected";
    EXPECT_FALSE(Bar()->IsDisabled());
    EXPECT_FLOAT_EQ(Fill(), 0);
  }
}

TEST_F(FakeSunglassesInspectionTest, TheLightMovesWhileTheButtonsShowAndFillsOfTheHiddenBarAreIgnored) {
  StartLevel();
  Hold();
  DragUntilButtons();
  ASSERT_TRUE(ButtonsIn());
  const float fillWhenHidden = Fill();
  const auto before = Light()->TargetPosition();
  // With alternation off the five steps add up to 75 pixels upward; alternating ones would leave a
  // net 15.
  DragFrames(5, {0, 15}, false);
  EXPECT_NEAR(Light()->TargetPosition().y - before.y, 5 * 15 * Light()->_stepValue, 1e-4);
  const auto from = Light()->transform()->position();
  Advance(0.5);
  EXPECT_GT(Light()->transform()->position().y, from.y) << "the light eases after its target";
  Bar()->FillBar(0.3f, 1.2f);
  EXPECT_FLOAT_EQ(Fill(), fillWhenHidden);
  Lift();
}

struct ClampCase {
  const char* name;
  engine::Vector2 step;  // pixels a drag event
};

// The base class brings the bench and WithParamInterface only adds GetParam, so the helpers work
// here as in the plain tests.
class LightClamps : public FakeSunglassesInspectionTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(LightClamps, LongDragsStopAtTheBounds) {
  const auto& c = GetParam();
  StartLevel();
  auto* light = Light();
  const auto start = light->TargetPosition();
  const auto offset = start - Game()->_camera->transform()->position();
  Hold();
  // A single step is measured first, while the target is still clear of its bounds: 40 pixels must
  // move it by 40 times _stepValue. The 60 further steps make 2440 pixels in all and push it into
  // the clamp.
  DragFrames(1, c.step, false);
  EXPECT_NEAR(light->TargetPosition().x - start.x, c.step.x * light->_stepValue, 1e-4);
  EXPECT_NEAR(light->TargetPosition().y - start.y, c.step.y * light->_stepValue, 1e-4);
  DragFrames(60, c.step, false);
  Lift();
  const auto target = light->TargetPosition();
  // Each case moves along one axis, so just one of these four branches runs for it.
  if (c.step.x > 0) {
    EXPECT_FLOAT_EQ(target.x, light->_maxClamp.x);
  }
  if (c.step.x < 0) {
    EXPECT_FLOAT_EQ(target.x, light->_minClamp.x);
  }
  if (c.step.y > 0) {
    EXPECT_FLOAT_EQ(target.y, light->_maxClamp.y);
  }
  if (c.step.y < 0) {
    EXPECT_FLOAT_EQ(target.y, light->_minClamp.y);
  }
  // The clamp applies to the target at once, but the transform eases after it and needs this time
  // to arrive.
  Advance(3);
  const auto at = light->transform()->position();
  EXPECT_NEAR(at.x, target.x, 0.01) << "the light settles on its clamped target";
  EXPECT_NEAR(at.y, target.y, 0.01);
  const auto camera = Game()->_camera->transform()->position();
  EXPECT_NEAR(at.x - camera.x, offset.x, 0.05) << "the camera keeps its offset to the light";
  EXPECT_NEAR(at.y - camera.y, offset.y, 0.05);
}

// The lambda turns each case's name into the test's suffix, which must be unique and alphanumeric,
// as in Light/LightClamps.LongDragsStopAtTheBounds/Right.
INSTANTIATE_TEST_SUITE_P(Light, LightClamps,
                         ::testing::Values(ClampCase{"Right", {40, 0}}, ClampCase{"Left", {-40, 0}}, ClampCase{"Up", {0, 40}},
                                           ClampCase{"Down", {0, -40}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fakesunglassestest
