// The runtime object's lifecycle events, the readiness event, and the delayed-action host.
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/services/common/WorkerCompletion.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/runtime/ICoroutineRunner.h"
#include "sdk/core/runtime/QuillopRuntime.h"
#include "tests/sdk/core/SdkFixture.h"

using namespace com::quillop::sdk;
using R = QuillopEvent::Runtime;

namespace {

// Checks when runtime events and delayed actions happen by running frames by hand. Listeners write
// event names into a shared journal, and the tests compare its counts and order. The first fixture
// leaves the bootstrap to each test, so listeners can be added before or after RunBootstrap; the
// second has it run in SetUp and works on the coroutine runner. Frames and Advance move the engine
// on, so an expectation placed between them pins down the step in which something happened.
class Runtime : public sdktest::BareSdkFixture {
 protected:
  void Record(std::string_view event) {
    // The listener runs long after this call, so it keeps its own copy of the text instead of the
    // view.
    std::string name(event);
    QuillopSDK::AddListener(event, QuillopSDK::Callback(std::function<void()>([this, name] { journal.Add(name); })));
  }
};

// Marks where the objects' updates happen in the frame.
struct UpdateMarker : engine::Behaviour {
  // Must be set before the first frame, because both updates use it without a null check.
  testsupport::Journal* journal = nullptr;
  void Update() override { journal->Add("object-update"); }
  void LateUpdate() override { journal->Add("object-late"); }
};

TEST_F(Runtime, AListenerFromCodeLoadHearsEveryFrameOnceTheRuntimeRuns) {
  Record(R::OnFrame);  // before the runtime exists
  RunBootstrap();
  // No Frames call and no trip to the background has happened yet, so these answers do not depend
  // on one.
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(R::OnCreated, R::OnCoroutineRunnerReady, R::OnFrame, R::OnLateFrame));
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(R::OnFocusLost, R::OnPaused, R::OnUnpaused, R::OnResume, R::OnFocusGained));
  Frames(3);
  // Exactly 3 means one call a frame, with the early registration neither lost nor doubled and no
  // frame event raised by the bootstrap itself.
  EXPECT_EQ(journal.Count("Runtime_OnFrame"), 3u);
}

TEST_F(Runtime, TheFrameEventComesInTheUpdatePassAndTheLateFrameAfterIt) {
  RunBootstrap();
  // Added after the bootstrap and still expected to hear the start, which therefore belongs to the
  // first frame.
  Record(R::OnStarted);
  Record(R::OnFrame);
  Record(R::OnLateFrame);
  auto* marker = engine::GameObject::Create("marker")->AddComponent<UpdateMarker>();
  marker->journal = &journal;
  Frames(1);
  EXPECT_TRUE(journal.InOrder({"Runtime_OnStarted", "Runtime_OnFrame", "object-update", "Runtime_OnLateFrame"}))
      << journal.Joined();
  // The order between object-late and Runtime_OnLateFrame is left open; both only have to follow
  // the object's update.
  EXPECT_TRUE(journal.InOrder({"object-update", "object-late"}));
}

TEST_F(Runtime, BackgroundGivesFocusAndPauseEventsInOrder) {
  RunBootstrap();
  for (auto e : {R::OnFocusLost, R::OnPaused, R::OnUnpaused, R::OnFocusGained}) Record(e);
  // The listeners are already in place, so the exact text below also shows that this start-up
  // frame raises none of the four events.
  Frames(1);
  engine::Application::SimulateBackground(5);
  EXPECT_EQ(journal.Joined(), "Runtime_OnFocusLost, Runtime_OnPaused, Runtime_OnUnpaused, Runtime_OnFocusGained");
}

TEST_F(Runtime, QuitIsRaisedOnce) {
  RunBootstrap();
  Record(R::OnQuit);
  engine::Application::Quit();
  engine::Application::Quit();
  EXPECT_EQ(journal.Count("Runtime_OnQuit"), 1u);
}

TEST_F(Runtime, AFailingFrameListenerSkipsTheRestOfThatFrameOnlyAndTheFrameGoesOn) {
  ExpectErrors();
  RunBootstrap();
  int calls = 0, after = 0;
  // Frame 1: calls becomes 1 and the throw keeps the second listener from running. Frame 2: calls
  // is 2, nothing is thrown and after becomes 1.
  QuillopSDK::AddListener(R::OnFrame, QuillopSDK::Callback(std::function<void()>([&] {
                            if (++calls == 1) throw std::runtime_error("frame listener failed");
                          })));
  QuillopSDK::AddListener(R::OnFrame, QuillopSDK::Callback(std::function<void()>([&] { ++after; })));
  Frames(2);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.ContainsError("frame listener failed"));
  // The frame with the exception still counts as a full frame.
  EXPECT_EQ(engine::Time::frameCount(), 2u);
}

TEST_F(Runtime, SdkReadyIsRaisedOnceInTheFirstFrameWithAllFourReadinessEvents) {
  RunBootstrap();
  Record(QuillopEvent::OnSDKReady);
  Frames(2);
  // Three of the four readiness events are not enough, however many frames follow; the fourth
  // comes only after the zero count below.
  QuillopSDK::SendSDKEvent(QuillopEvent::Mediation::OnMediationSdkInitializedEvent);
  QuillopSDK::SendSDKEvent(QuillopEvent::RConf::FetchingCompleted);
  QuillopSDK::SendSDKEvent(QuillopEvent::InternalAppTracking::AppTrackerInitialized);
  Frames(2);
  EXPECT_EQ(journal.Count("OnSDKReady"), 0u);
  QuillopSDK::SendSDKEvent(QuillopEvent::Analytics::ANALYTICS_INITIALIZED);
  Frames(1);
  EXPECT_EQ(journal.Count("OnSDKReady"), 1u);
  // Repeating readiness events must not raise the ready event a second time.
  QuillopSDK::SendSDKEvent(QuillopEvent::Analytics::ANALYTICS_INITIALIZED);
  QuillopSDK::SendSDKEvent(QuillopEvent::RConf::FetchingCompleted);
  Frames(3);
  EXPECT_EQ(journal.Count("OnSDKReady"), 1u);
}

class DelayedActions : public sdktest::SdkFixture {
 protected:
  ICoroutineRunner* Runner() { return QuillopSDK::CoroutineRunner(); }
};

TEST_F(DelayedActions, GameTimeWaitsStandStillAtTimeScaleZeroRealTimeWaitsDoNot) {
  int game = 0, real = 0;
  engine::Time::SetTimeScale(0);
  // Both waits are 0.5 s. The first Advance(1.0) passes only the real-time one; the game-time one
  // needs the second Advance, after the scale is back at 1.
  Runner()->DoAfterSeconds(0.5f, [&] { ++game; });
  Runner()->DoAfterSecondsRealtime(0.5f, [&] { ++real; });
  Advance(1.0);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
  engine::Time::SetTimeScale(1);
  Advance(1.0);
  EXPECT_EQ(game, 1);
}

TEST_F(DelayedActions, AStoppedRoutineNeverCompletes) {
  int done = 0;
  auto handle = Runner()->DoAfterSecondsRealtime(0.5f, [&] { ++done; });
  // 0.2 s is short of the 0.5 s wait, so the routine is stopped while still waiting; the next 1.0
  // s would have completed it.
  Advance(0.2);
  Runner()->StopCoroutine(handle);
  Advance(1.0);
  EXPECT_EQ(done, 0);
}

TEST_F(DelayedActions, AConditionIsTestedEveryFrameUntilItHolds) {
  int tests = 0, done = 0;
  // True on the third test only. A condition tested again after it held would push tests to 4 or
  // more within the 5 frames.
  Runner()->DoAfterCondition([&] { return ++tests == 3; }, [&] { ++done; });
  Frames(5);
  EXPECT_EQ(tests, 3);
  EXPECT_EQ(done, 1);
}

// The counter is used again after the wait, so it must outlive the routine.
engine::Routine TwoSteps(int* steps) {
  ++*steps;
  co_await engine::Wait::NextFrame();
  ++*steps;
}

TEST_F(DelayedActions, CallerMadeRoutinesRunOnTheHost) {
  int steps = 0;
  Runner()->StartCoroutine(TwoSteps(&steps));
  // The part before the first wait runs inside StartCoroutine itself, without a frame.
  EXPECT_EQ(steps, 1);
  Frames(2);
  EXPECT_EQ(steps, 2);
}

TEST_F(DelayedActions, AGetRequestThatNobodyAnswersCompletesOnceWithItsFailure) {
  ExpectErrors();  // the client may log the refused connection
  std::vector<QuillopRuntime::WebRequest> finished;
  Runner()->StartCoroutine(QuillopRuntime::GetRequest(
      "https://127.0.0.1:1/config", [&](const QuillopRuntime::WebRequest& request) { finished.push_back(request); }));
  EXPECT_TRUE(finished.empty()) << "it waits for the answer";
  // The request ends on a worker, so frames alone would not be enough. The assertion stops the
  // test if the worker is still busy after the limit.
  ASSERT_TRUE(platform::services::WorkerCompletion::WaitIdle(15));
  Frames(2);  // the answer reaches the main thread, then the routine's next step
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(finished[0].request.url, "https://127.0.0.1:1/config");
  EXPECT_FALSE(finished[0].response.ok);
  // No HTTP answer ever came, so there is no status code and the error text carries the reason.
  EXPECT_EQ(finished[0].response.status, 0);
  EXPECT_FALSE(finished[0].response.error.empty());
  // Gives a second completion time to show up.
  Advance(1.0);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(DelayedActions, AStoppedGetRequestNeverCallsItsCompletion) {
  ExpectErrors();
  int done = 0;
  auto handle = Runner()->StartCoroutine(
      QuillopRuntime::GetRequest("https://127.0.0.1:1/config", [&](const QuillopRuntime::WebRequest&) { ++done; }));
  Runner()->StopCoroutine(handle);
  // Stopping the routine does not excuse the test from waiting: the answer must have had its
  // chance to arrive before a zero count means anything.
  ASSERT_TRUE(platform::services::WorkerCompletion::WaitIdle(15));
  Frames(2);
  EXPECT_EQ(done, 0);
  QuillopRuntime::SendPostRequest("https://127.0.0.1:1/post");  // does nothing
}

}  // namespace
