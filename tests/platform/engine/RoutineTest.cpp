// Routines: waits, time scale, stopping, and the stop rules.
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Each routine reports its progress through steps or done, so a test can tell from outside how far
// the body ran before it was suspended or stopped.
class Host : public Behaviour {
 public:
  int steps = 0;
  bool done = false;
  Routine AfterSeconds(double s) {
    co_await Wait::Seconds(s);
    done = true;
  }
  Routine AfterRealtime(double s) {
    co_await Wait::Realtime(s);
    done = true;
  }
  // Counts before it waits, so starting it already gives 1 and each later resumption adds one.
  Routine CountFrames() {
    for (;;) {
      ++steps;
      co_await Wait::NextFrame();
    }
  }
  // Waits before it counts, unlike CountFrames, so starting it adds nothing and steps equals the
  // number of resumptions.
  Routine CountFixedSteps() {
    for (;;) {
      co_await Wait::FixedUpdate();
      ++steps;
    }
  }
  Routine DestroyOwnObject() {
    co_await Wait::NextFrame();
    DestroyImmediate(gameObject());  // the frame of this routine must survive until it suspends
    co_await Wait::NextFrame();
    done = true;                     // never reached
  }
  Routine DeactivateOwnObject() {
    co_await Wait::NextFrame();
    gameObject()->SetActive(false);
    co_await Wait::NextFrame();
    done = true;
  }
  // Takes the handle of a routine that was started on its own, whereas Nested awaits a routine
  // object that has not been started.
  Routine Await(RoutineHandle other) {
    co_await other;
    done = true;
  }
  Routine Nested() {
    co_await AfterSeconds(0.1);
    ++steps;
  }
  Routine Throws() {
    co_await Wait::NextFrame();
    throw std::runtime_error("routine failed");
  }
  // While the wait lasts, the parameter and the named lambda each hold a share of the value,
  // besides whatever the wait itself keeps.
  Routine UntilShared(std::shared_ptr<int> value) {
    auto positive = [value] { return *value > 0; };
    co_await Wait::Until(positive);
    done = true;
  }
  // The routine keeps a bare pointer, so the flag must outlive the wait.
  Routine UntilFlag(bool* flag) {
    co_await Wait::Until([flag] { return *flag; });
    done = true;
  }
};

class RoutineTest : public testsupport::EngineFixture {
 protected:
  Host* NewHost() { return GameObject::Create("host")->AddComponent<Host>(); }
};

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
  auto* h = NewHost();
  h->StartRoutine(h->CountFrames());
  // StartRoutine itself ran the body as far as its first NextFrame.
  EXPECT_EQ(h->steps, 1);
  Frames(3);
  // One count from the start plus one for each of the three frames.
  EXPECT_EQ(h->steps, 4);
}

TEST_F(RoutineTest, GameTimeWaitStandsStillAtTimeScaleZeroAndRealtimeWaitDoesNot) {
  auto* game = NewHost();
  auto* real = NewHost();
  Time::SetTimeScale(0.0f);
  game->StartRoutine(game->AfterSeconds(0.5));
  real->StartRoutine(real->AfterRealtime(0.5));
  // One real second is more than the 0.5 s waited for, but at scale zero it adds nothing to game
  // time.
  Advance(1.0);
  EXPECT_FALSE(game->done);
  EXPECT_TRUE(real->done);
  Time::SetTimeScale(1.0f);
  // Slightly more than 0.5 s, because a wait can only end on a frame.
  Advance(0.55);
  EXPECT_TRUE(game->done);
}

TEST_F(RoutineTest, SecondsWaitEndsAtItsTimeAtScaleTwo) {
  auto* h = NewHost();
  Time::SetTimeScale(2.0f);
  h->StartRoutine(h->AfterSeconds(1.0));
  Frames(29);  // 29 frames x 1/60 x 2 = 0.967 s of game time
  EXPECT_FALSE(h->done);
  // The thirtieth frame brings game time to 30 x 1/60 x 2 = 1.0 s, exactly the time asked for.
  Frames(1);
  EXPECT_TRUE(h->done);
}

TEST_F(RoutineTest, BackgroundTimeCountsForRealtimeWaitsButNotForUnscaledTime) {
  auto* h = NewHost();
  h->StartRoutine(h->AfterRealtime(5.0));
  Frames(1);
  // Both clocks are read after the first frame, so the differences below span just the pause and
  // one frame.
  double unscaledBefore = Time::unscaledTime();
  double realBefore = Time::realtimeSinceStartup();
  // Ten seconds away exceed the five waited for, so the very next frame ends the wait.
  Application::SimulateBackground(10.0);
  Frames(1);
  EXPECT_TRUE(h->done);
  EXPECT_NEAR(Time::realtimeSinceStartup() - realBefore, 10.0 + 1.0 / 60, 1e-6);
  EXPECT_NEAR(Time::unscaledTime() - unscaledBefore, 1.0 / 60, 1e-6);
  EXPECT_NEAR(Time::unscaledDeltaTime(), 1.0 / 60, 1e-6);
}

TEST_F(RoutineTest, FixedUpdateWaitsResumeOncePerFixedStep) {
  auto* h = NewHost();
  h->StartRoutine(h->CountFixedSteps());
  Advance(1.0);  // 50 fixed steps of 0.02 s in one second of game time
  // One step of tolerance, since summed frame times of 1/60 s need not meet a multiple of 0.02 s
  // exactly.
  EXPECT_NEAR(h->steps, 50, 1);
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDeactivatedOrDestroyed) {
  auto* a = NewHost();
  auto* b = NewHost();
  auto ha = a->StartRoutine(a->CountFrames());
  auto hb = b->StartRoutine(b->CountFrames());
  // Both counters now stand at 2, one from the start and one from this frame; the check after
  // reactivation relies on that.
  Frames(1);
  a->gameObject()->SetActive(false);
  Destroy(b->gameObject());
  Frames(1);
  EXPECT_TRUE(ha.IsStopped());
  EXPECT_TRUE(hb.IsStopped());
  a->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_EQ(a->steps, 2);  // not resumed after reactivation
  // Stopped routines must also leave the scheduler's list, not merely stay suspended in it.
  EXPECT_EQ(Engine().routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineMayDestroyItsOwnObject) {
  auto* h = NewHost();
  // The host is gone after the frames, so h can no longer be read; the Ref and the handle are what
  // remains to test.
  Ref<Host> ref(h);
  auto handle = h->StartRoutine(h->DestroyOwnObject());
  // The first frame resumes the routine and destroys the object; the others would resume it again
  // if it had not been stopped.
  Frames(3);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(handle.IsStopped());
}

TEST_F(RoutineTest, RoutineMayDeactivateItsOwnObject) {
  auto* h = NewHost();
  auto handle = h->StartRoutine(h->DeactivateOwnObject());
  Frames(3);
  // Here the object still exists, so done can be read directly.
  EXPECT_FALSE(h->done);
  EXPECT_TRUE(handle.IsStopped());
}

TEST_F(RoutineTest, AwaiterOfAStoppedRoutineStopsAndAwaiterOfAFinishedOneGoesOn) {
  auto* a = NewHost();
  auto* waiter = NewHost();
  auto counted = a->StartRoutine(a->CountFrames());
  auto stopped = waiter->StartRoutine(waiter->Await(counted));
  Frames(1);
  counted.Stop();
  Frames(2);
  EXPECT_TRUE(stopped.IsStopped());
  EXPECT_FALSE(waiter->done);

  // Second half: the awaited routine runs to its end instead of being stopped.
  auto* b = NewHost();
  auto* waiter2 = NewHost();
  auto timed = b->StartRoutine(b->AfterSeconds(0.1));
  waiter2->StartRoutine(waiter2->Await(timed));
  // Twice the 0.1 s wait, which leaves frames for the awaiter to resume after the awaited routine
  // finishes.
  Advance(0.2);
  EXPECT_TRUE(waiter2->done);
}

TEST_F(RoutineTest, AwaitingARoutineObjectRunsItAsAChild) {
  auto* h = NewHost();
  auto handle = h->StartRoutine(h->Nested());
  // Half of the child's 0.1 s, so the parent is still held at its co_await; the next advance
  // brings the total to 0.15 s.
  Advance(0.05);
  EXPECT_EQ(h->steps, 0);
  Advance(0.1);
  EXPECT_EQ(h->steps, 1);
  EXPECT_TRUE(handle.IsFinished());
}

TEST_F(RoutineTest, ExceptionEscapingARoutineIsLoggedAndEndsIt) {
  ExpectErrors();
  auto* h = NewHost();
  auto handle = h->StartRoutine(h->Throws());
  // The first of these frames resumes the routine past its wait, and there it throws.
  Frames(2);
  EXPECT_TRUE(log.ContainsError("routine failed"));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, UntilIsTestedAfterTheUpdatesOfLaterFrames) {
  auto* h = NewHost();
  // Already true at the start, so a predicate tested at once would let the routine finish inside
  // StartRoutine.
  bool flag = true;
  h->StartRoutine(h->UntilFlag(&flag));
  EXPECT_FALSE(h->done);  // not tested in the frame it began
  Frames(1);
  EXPECT_TRUE(h->done);
}

TEST_F(RoutineTest, NamedPredicateOwningAValueIsReleasedOnceWhenTheWaitEnds) {
  auto* h = NewHost();
  auto value = std::make_shared<int>(0);
  h->StartRoutine(h->UntilShared(value));
  Frames(2);
  EXPECT_FALSE(h->done);
  *value = 1;
  Frames(2);
  EXPECT_TRUE(h->done);
  // Just the local pointer is left: the parameter, the named lambda and the wait's own predicate
  // have all given up their shares.
  EXPECT_EQ(value.use_count(), 1);
}

TEST_F(RoutineTest, StoppingBeforeTheTimeMeansTheRestNeverRuns) {
  auto* h = NewHost();
  auto handle = h->StartRoutine(h->AfterSeconds(0.5));
  Frames(1);
  h->StopRoutine(handle);
  // Well past the 0.5 s, so a routine that was still alive would have set done.
  Advance(1.0);
  EXPECT_FALSE(h->done);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefusedWithAnError) {
  ExpectErrors();
  auto* h = NewHost();
  h->gameObject()->SetActive(false);
  auto handle = h->StartRoutine(h->CountFrames());
  EXPECT_FALSE(handle);
  // An accepted start would have counted to 1 at once, so zero shows that the body was not
  // entered.
  EXPECT_EQ(h->steps, 0);
  EXPECT_TRUE(log.ContainsError("inactive"));
}

}  // namespace
