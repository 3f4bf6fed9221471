// The SDK timer: unscaled time without background time, pause and resume, restart, new
// durations, retries.
#include <cmath>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/timer/Timer.h"
#include "tests/sdk/core/SdkFixture.h"

using namespace com::quillop::sdk;

namespace {

// Runs SDK timers against the engine's unscaled clock and notes the clock reading at each
// completion. AdvanceTo steps whole frames up to a point on that clock, and ExpectCompletions
// compares the noted readings with the expected ones. Background and Foreground only send the
// events, so the clock keeps running between them and that span has to be taken off by the timer.
// Expected values are points on the clock since the engine started, not durations.
constexpr double kFrame = 1.0 / 60.0;

class Timers : public sdktest::SdkFixture {
 protected:
  std::vector<double> completions;
  std::function<void()> RecordCompletion() {
    return [this] { completions.push_back(engine::Time::unscaledTime()); };
  }
  double Now() const { return engine::Time::unscaledTime(); }
  // The small slack keeps rounding in the summed frame times from costing an extra frame. A target
  // already passed runs no frame.
  void AdvanceTo(double unscaled) {
    while (Now() < unscaled - 1e-9) Frames(1);
  }
  // The background events, as the background tracking raises them.
  void Background() { QuillopSDK::SendSDKEvent(QuillopEvent::BGHANDLE::OnBackground); }
  void Foreground() { QuillopSDK::SendSDKEvent(QuillopEvent::BGHANDLE::OnForeground); }
  void ExpectCompletions(const std::vector<double>& expected) {
    // Protects the indexing below. A failure leaves only this helper, and the calling test goes
    // on.
    ASSERT_EQ(completions.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(completions[i], expected[i], 2 * kFrame) << i;
  }
};

TEST_F(Timers, AZeroDurationCompletesAtTheFirstFrameAfterStart) {
  Timer timer;
  timer.SetOnComplete(RecordCompletion()).Start();
  EXPECT_FALSE(timer.IsDone());
  // Start never completes a timer by itself, not even at duration zero; a frame has to pass.
  Frames(1);
  EXPECT_TRUE(timer.IsDone());
  EXPECT_EQ(completions.size(), 1u);
  Frames(5);
  EXPECT_EQ(completions.size(), 1u);
}

TEST_F(Timers, TimeInTheBackgroundIsLeftOutWhenTheAppIsSuspended) {
  // The background tracking turns pause and unpause into the background events.
  QuillopSDK::AddListener(QuillopEvent::Runtime::OnPaused, QuillopSDK::Callback([this] { Background(); }, this));
  QuillopSDK::AddListener(QuillopEvent::Runtime::OnUnpaused, QuillopSDK::Callback([this] { Foreground(); }, this));
  Timer timer;
  timer.SetDuration(30).SetOnComplete(RecordCompletion()).Start();
  AdvanceTo(10);
  double realBefore = engine::Time::realtimeSinceStartup();
  // Real time jumps by 100 s while the unscaled clock stays near 10. The timer must not take the
  // 100 s off as well, so it is still due at 30.
  engine::Application::SimulateBackground(100);
  EXPECT_NEAR(engine::Time::realtimeSinceStartup() - realBefore, 100, 1e-6);
  AdvanceTo(19.9);
  EXPECT_FALSE(timer.IsDone());
  AdvanceTo(40);
  ExpectCompletions({30});  // 20 s of foreground after coming back
}

TEST_F(Timers, ARestartedTimerBooksOneTripToTheBackgroundOnce) {
  Timer timer;
  timer.SetDuration(30).SetOnComplete(RecordCompletion()).Start();
  AdvanceTo(5);
  // The elapsed time starts again at 5. With 10 s in the background the timer is due at 5 + 30 +
  // 10 = 45; booking the trip twice would give 55.
  timer.Restart();
  EXPECT_TRUE(timer.IsAttached());
  Background();
  AdvanceTo(15);
  Foreground();
  AdvanceTo(100);
  ExpectCompletions({45});
}

TEST_F(Timers, APauseIsNotCounted) {
  Timer timer;
  timer.SetDuration(30).SetOnComplete(RecordCompletion()).Start();
  AdvanceTo(5);
  timer.PauseTimer();
  EXPECT_NEAR(timer.ElapsedTime(), 5, 2 * kFrame);
  AdvanceTo(65);
  // 5 s had run before the pause, so 25 s remain: 65 + 25 = 90.
  timer.ResumeTimer();
  AdvanceTo(150);
  ExpectCompletions({90});
}

TEST_F(Timers, ALongerDurationMakesAFinishedTimerRunOnAShorterOneLeavesItDone) {
  Timer timer;
  timer.SetDuration(30).SetOnComplete(RecordCompletion()).Start();
  AdvanceTo(40);
  timer.AlterDuration(20);
  EXPECT_TRUE(timer.IsDone());
  AdvanceTo(45);
  // Elapsed time still counts from the start at 0, not from the completion at 30, so the timer is
  // due again at 60.
  timer.AlterDuration(60);
  EXPECT_FALSE(timer.IsDone());
  AdvanceTo(100);
  ExpectCompletions({30, 60});
}

TEST_F(Timers, ShorteningARunningTimerCompletesItAtTheNextFrame) {
  Timer timer;
  timer.SetDuration(30).SetOnComplete(RecordCompletion()).Start();
  AdvanceTo(10);
  // 10 s have already run, more than the new 5, so it completes now, near 10, not back at 5.
  timer.AlterDuration(5);
  Frames(1);
  ExpectCompletions({10});
}

TEST_F(Timers, FailedCompletionsRetryThroughTheIntervalsInTurn) {
  int answers = 0;
  Timer timer;
  timer.SetDuration(5)
      .SetOnComplete(RecordCompletion())
      .SetOnComplete(std::function<bool()>([&] { return ++answers == 4; }))
      .SetRetryDurationsOnFail({5, 10, 20})
      .Start();
  AdvanceTo(200);
  // Each attempt is recorded, failed ones too. After the one at 5 the waits are 10, 20 and, back
  // at the head of the list, 5: 5 + 10 = 15, 15 + 20 = 35, 35 + 5 = 40. The fourth answer is true
  // and ends it.
  ExpectCompletions({5, 15, 35, 40});
  EXPECT_EQ(answers, 4);
  EXPECT_TRUE(timer.IsDone());
}

TEST_F(Timers, TheBoolCompletionIsNotAskedWhileRetryingIsOff) {
  int asked = 0;
  Timer timer;
  // No retry intervals are set, so the timer finishes without asking.
  timer.SetDuration(1).SetOnComplete(std::function<bool()>([&] { return ++asked > 0; })).Start();
  AdvanceTo(5);
  EXPECT_TRUE(timer.IsDone());
  EXPECT_EQ(asked, 0);
}

TEST_F(Timers, AStartInTheBackgroundLeavesOutOnlyTheBackgroundTimeAfterIt) {
  Background();
  AdvanceTo(50);
  Timer timer;
  // Started at 50, with 10 s of background left until 60: 50 + 30 + 10 = 90. The 50 s before the
  // start must not be taken off.
  timer.SetDuration(30).SetOnComplete(RecordCompletion()).Start();
  AdvanceTo(60);
  Foreground();
  AdvanceTo(200);
  ExpectCompletions({90});
}

TEST_F(Timers, AResumeInTheBackgroundLeavesOutOnlyTheBackgroundTimeAfterIt) {
  Timer timer;
  timer.SetDuration(30).SetOnComplete(RecordCompletion()).Start();
  AdvanceTo(5);
  timer.PauseTimer();
  Background();
  AdvanceTo(50);
  timer.ResumeTimer();
  AdvanceTo(60);
  Foreground();
  AdvanceTo(200);
  ExpectCompletions({85});  // 5 s before the pause, 25 s after coming back at 60
}

TEST_F(Timers, ATimerDestroyedWhileAttachedIsNoLongerCalled) {
  {
    // Goes out of scope before its 1 s is up, while still attached to the frame events.
    Timer timer;
    timer.SetDuration(1).SetOnComplete(RecordCompletion()).Start();
  }
  AdvanceTo(3);
  EXPECT_TRUE(completions.empty());
}

TEST_F(Timers, TheTimeScaleDoesNotSlowTheTimer) {
  engine::Time::SetTimeScale(0);
  Timer timer;
  timer.SetDuration(2).SetOnComplete(RecordCompletion()).Start();
  AdvanceTo(5);
  ExpectCompletions({2});
  engine::Time::SetTimeScale(1);
}

}  // namespace
