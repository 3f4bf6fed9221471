// Mini-game widgets: countdown formats and completion frame, chronometer, bar fill and the
// smoothed line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/widgets/BarController.h"
#include "game/framework/widgets/CountdownTimerBehaviour.h"
#include "game/framework/widgets/General_Chronometer.h"
#include "game/framework/widgets/LineSmoother.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace MiniGameSystem::Widgets;
using engine::Vector3;

// Checks the countdown, chronometer, bar and line smoother, each through its public calls and the
// values it shows. The timers and the bar are moved by simulated frames, so a test sets a widget
// up, starts it, advances time and then reads text, fill or event counts. A countdown needs
// Initialize for its limit, callback and format before StartTimer makes it run. Text formatting
// and line smoothing are plain functions of their input and need no scene.
TEST(CountdownFormat, TextByTimerType) {
  struct Case {
    float seconds;
    TimerType type;
    const char* text;
  };
  // Minutes and seconds are rounded, so 59.6 becomes 60 and carries into 01:00, while seconds
  // alone are cut off, 7.9 giving 7. The third format starts with a space and shows two decimals.
  const Case cases[] = {
      {75, TimerType::MinuteAndSec, "01:15"},     {0, TimerType::MinuteAndSec, "00:00"},
      {125.4f, TimerType::MinuteAndSec, "02:05"}, {59.6f, TimerType::MinuteAndSec, "01:00"},
      {30, TimerType::SecondsOnly, "30"},         {7.9f, TimerType::SecondsOnly, "7"},
      {0, TimerType::SecondsOnly, "0"},           {7.5f, TimerType::SecondAndMilli, " 07.50"},
      {12.25f, TimerType::SecondAndMilli, " 12.25"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CountdownTimerBehaviour::FormatTime(c.seconds, c.type), c.text) << c.seconds;
}

class Widgets : public testsupport::EngineFixture {
 protected:
  CountdownTimerBehaviour* Countdown() {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* o = engine::GameObject::Create("Countdown", canvas->transform());
    auto* c = o->AddComponent<CountdownTimerBehaviour>();
    label = engine::GameObject::Create("Text", o->transform())->AddComponent<engine::TextLabel>();
    // The widget is given its label and circle through these fields, which stand in for references
    // authored in a scene, so they are set before Initialize writes to them.
    c->_timerTextUI = label;
    circle = engine::GameObject::Create("Circle", o->transform())->AddComponent<engine::Image>();
    c->_circularBar = circle;
    // Turns on the circle's fill, which the tests compare with the remaining share of the limit.
    c->IsHavingFilledCircleImage = true;
    return c;
  }
  engine::TextLabel* label = nullptr;
  engine::Image* circle = nullptr;
};

TEST_F(Widgets, CountdownCompletesOnTheFrameAfterReachingZero) {
  auto* c = Countdown();
  int completions = 0;
  c->Initialize(30, [&] { ++completions; }, TimerType::SecondsOnly);
  EXPECT_EQ(label->text, "30");
  EXPECT_FLOAT_EQ(circle->fillAmount(), 1.0f);
  Frames(3);
  EXPECT_FLOAT_EQ(c->RemainingTime(), 30.0f) << "Initialize does not start counting";
  c->StartTimer();
  int frames = 0;
  // The frame limit ends the loop if the countdown never gets to zero.
  while (c->RemainingTime() > 0 && frames < 5000) {
    Frames(1);
    ++frames;
  }
  EXPECT_EQ(completions, 0) << "not on the frame that reached zero";
  // 30 seconds at 60 frames a second is 1800 frames; the margin of 2 covers rounding in the summed
  // frame times.
  EXPECT_NEAR(frames, 1800, 2);
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(label->text, "0");
  EXPECT_FLOAT_EQ(c->RemainingTime(), 0.0f);
  EXPECT_TRUE(c->IsComplete());
  // Further frames show that a finished countdown does not call back again.
  Frames(10);
  EXPECT_EQ(completions, 1);
}

TEST_F(Widgets, CountdownStopKeepsTheRemainingTimeAndRunsNoCompletion) {
  auto* c = Countdown();
  int completions = 0;
  c->Initialize(13, [&] { ++completions; }, TimerType::MinuteAndSec);
  c->StartTimer();
  Advance(0.7);
  bool stopped = false;
  // The callback given to StopTimer runs within the call and is separate from the completion,
  // which stays unrun.
  c->StopTimer([&] { stopped = true; });
  EXPECT_TRUE(stopped);
  const float left = c->RemainingTime();
  EXPECT_NEAR(left, 12.3f, 0.05f);
  Advance(2);
  EXPECT_FLOAT_EQ(c->RemainingTime(), left);
  EXPECT_EQ(completions, 0);
  // The fill is the remaining time over the limit, about 12.3 / 13 = 0.946.
  EXPECT_NEAR(circle->fillAmount(), left / 13, 1e-4);
  // Starting again goes on from the time left instead of returning to 13.
  c->StartTimer();
  Advance(1);
  EXPECT_NEAR(c->RemainingTime(), left - 1, 0.05f);
}

TEST_F(Widgets, CountdownNewInitializeDropsTheOldCallback) {
  auto* c = Countdown();
  int first = 0, second = 0;
  c->Initialize(0.1f, [&] { ++first; }, TimerType::SecondsOnly);
  // The second call replaces the first callback rather than adding to it, so only the later one
  // runs.
  c->Initialize(0.1f, [&] { ++second; }, TimerType::SecondsOnly);
  c->StartTimer();
  Advance(0.5);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(Widgets, CountdownWithZeroLimitShowsAnEmptyCircleAndCompletes) {
  auto* c = Countdown();
  int completions = 0;
  c->Initialize(0, [&] { ++completions; }, TimerType::SecondAndMilli);
  // Remaining time over limit would be 0 / 0 here, so an empty circle is the defined result.
  EXPECT_FLOAT_EQ(circle->fillAmount(), 0.0f);
  c->StartTimer();
  // The time is already zero at the start, so the first counted frame completes it.
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(label->text, " 00.00");
}

TEST_F(Widgets, CountdownShowsAndHidesThroughItsCanvasGroup) {
  auto* c = Countdown();
  auto* group = c->gameObject()->AddComponent<engine::CanvasGroup>();
  // The group is on the same object but not yet assigned, and the widget does not search for it.
  c->HideTimer();
  EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "nothing without an authored canvas group";
  c->_canvasGroup = group;
  c->HideTimer();
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  c->ShowTimer();
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(Widgets, ChronometerRaisesOnTheFirstFrameReachingItsTarget) {
  auto* chrono = engine::GameObject::Create("Chrono")->AddComponent<General_Chronometer>();
  int raised = 0;
  chrono->TimeIsOver.Subscribe([&] { ++raised; });
  Frames(1);
  chrono->StartTimer(2.5f);
  float expected = 0;
  int frames = 0;
  while (raised == 0 && frames < 1000) {
    Frames(1);
    ++frames;
    // The frame that raises the event is left out, so the sum is the time before it. That sum is
    // below 2.5 and reaches it once the last frame is added, which proves that no earlier frame
    // was due.
    if (raised == 0) expected += engine::Time::deltaTime();
  }
  EXPECT_EQ(raised, 1);
  EXPECT_LT(expected, 2.5f);
  EXPECT_GE(expected + engine::Time::deltaTime(), 2.5f);
  EXPECT_FALSE(chrono->IsRunning());
  EXPECT_FLOAT_EQ(chrono->CurrentTime(), 0.0f);
}

TEST_F(Widgets, ChronometerRestartWhileRunningKeepsTheElapsedTime) {
  auto* chrono = engine::GameObject::Create("Chrono")->AddComponent<General_Chronometer>();
  int raised = 0;
  chrono->TimeIsOver.Subscribe([&] { ++raised; });
  chrono->StartTimer(10);
  Advance(1);
  // The second of elapsed time is kept and only the target changes: 1.4 is still short of 1.5, and
  // 1.6 is past it.
  chrono->StartTimer(1.5f);
  Advance(0.4);
  EXPECT_EQ(raised, 0);
  Advance(0.2);
  EXPECT_EQ(raised, 1);
  chrono->StartTimer(1);
  Advance(0.9);
  EXPECT_EQ(raised, 1) << "after the event the next run starts from 0";
  // Stopped at 0.9 of 1 second, so the event that was almost due never comes.
  chrono->StopTimer();
  Advance(2);
  EXPECT_EQ(raised, 1);
}

TEST_F(Widgets, BarFillIsClampedAndTweenedOnAHiddenBarToo) {
  auto* o = engine::GameObject::Create("Bar");
  auto* bar = o->AddComponent<Bar::BarController>();
  auto* parent = engine::GameObject::Create("BarParent", o->transform());
  auto* fill = engine::GameObject::Create("Fill", parent->transform())->AddComponent<engine::Image>();
  fill->SetFillAmount(0);
  bar->_barParent = parent;
  bar->_fillImage = fill;
  bar->Hide();
  // The fill rate is clamped to 1 and changes at once, while the image follows over a short tween:
  // partly filled after 0.15 seconds, full by 0.35.
  bar->SetBarFilling(1.7f);
  EXPECT_FLOAT_EQ(bar->FillRate(), 1.0f);
  Advance(0.15);
  EXPECT_GT(fill->fillAmount(), 0.0f);
  EXPECT_LT(fill->fillAmount(), 1.0f);
  Advance(0.2);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
  bar->SetBarFilling(0.2f);
  // 0.2 - 0.5 is clamped to 0. This change comes while the tween towards 0.2 is still new, and the
  // image has to end at the later target.
  bar->IncreaseBar(-0.5f);
  EXPECT_FLOAT_EQ(bar->FillRate(), 0.0f);
  Advance(0.4);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.0f) << "the newest change decides the final fill";
}

TEST_F(Widgets, BarShowSwitchesItsAnimationOffAfterOneAndAHalfSeconds) {
  auto* o = engine::GameObject::Create("Bar");
  auto* bar = o->AddComponent<Bar::BarController>();
  auto* parent = engine::GameObject::Create("BarParent", o->transform());
  // The parent starts inactive, so finding it active afterwards is the work of Show.
  parent->SetActive(false);
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddTrigger("Open");
  controller->AddState("Hidden", engine::AnimationClip::Create("Hidden", 1));
  auto* animator = parent->AddComponent<engine::Animator>();
  animator->SetController(controller);
  bar->_barParent = parent;
  bar->_animator = animator;
  bar->Show();
  EXPECT_TRUE(parent->activeSelf());
  // The checks at 1.4 and 1.6 seconds enclose the moment at which the animator is switched off.
  Advance(1.4);
  EXPECT_TRUE(animator->enabled());
  Advance(0.2);
  EXPECT_FALSE(animator->enabled());
}

TEST(SmoothLine, InsertsPointsOnLongSegmentsOnly) {
  const std::vector<Vector3> line = {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}};
  const auto out = LineSmoother::SmoothLine(line, 0.5f);
  // Each segment is split into its length divided by 0.5: 2 parts for length 1 and 4 for length 2.
  // That adds 1 and 3 points to the 3 given ones, which stay at positions 0, 2 and 6.
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out[0], line[0]);
  EXPECT_EQ(out[2], line[1]);
  EXPECT_EQ(out[6], line[2]);
  // Hermite with tangents 1 (end), 1.5 (mean) and 2 (end).
  EXPECT_NEAR(out[1].x, 0.4375f, 1e-5);
  for (std::size_t i = 3; i < 6; ++i) {
    EXPECT_GT(out[i].x, out[i - 1].x);
    EXPECT_FLOAT_EQ(out[i].y, 0.0f);
    EXPECT_FLOAT_EQ(out[i].z, 0.0f);
  }
  EXPECT_NEAR(out[4].x, 1.9375f, 1e-5) << "t = 1.5 on the curve";
}

TEST(SmoothLine, CopiesTheInputWhenNoSegmentIsLongEnough) {
  const std::vector<Vector3> line = {{0, 0, 0}, {1, 1, 0}, {2, 0, 1}};
  // 10 is longer than either segment, and a size of zero or less cannot divide one, so the line
  // comes back unchanged.
  for (float size : {10.0f, 0.0f, -1.0f}) EXPECT_EQ(LineSmoother::SmoothLine(line, size), line) << size;
  EXPECT_TRUE(LineSmoother::SmoothLine({}, 1).empty());
  EXPECT_EQ(LineSmoother::SmoothLine({{1, 2, 3}}, 0.1f).size(), 1u);
  // Length 1.9 with size 1: k = 1, no point.
  EXPECT_EQ(LineSmoother::SmoothLine({{0, 0, 0}, {1.9f, 0, 0}}, 1).size(), 2u);
}

TEST(SmoothLine, CurvePassesThroughCornersSmoothly) {
  const std::vector<Vector3> corner = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}};
  const auto out = LineSmoother::SmoothLine(corner, 1);
  // Both segments have length 4 and gain 3 points each, so 3 + 6 = 9 and the corner is at position
  // 4.
  ASSERT_EQ(out.size(), 9u);
  EXPECT_EQ(out[4], corner[1]);
  // The corner's tangent has y = 2, the mean of 0 and 4. At three quarters of the first segment
  // this gives y = 2 * (0.421875 - 0.5625) = -0.28125, slightly below the straight line.
  EXPECT_GT(out[3].y, -1.0f);
  EXPECT_LT(out[3].y, 0.0f) << "the curve bends outward before the corner";
}

}  // namespace
