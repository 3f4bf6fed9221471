// Touch tracking of the last touch, the watchdog start and the start-up order.
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/input/Input.h"
#include "platform/services/device/NativeBridge.h"
#include "sdk/core/anrdetector/ANRDetector.h"
#include "sdk/core/utilities/instanced/TouchTrackingUtility.h"
#include "tests/sdk/core/SdkFixture.h"

using namespace com::quillop::sdk::utilities::instanced;
using platform::services::NativeBridge;

namespace {

// Feeds made-up touch lists to the tracker and collects its down and up reports as short texts,
// then checks the watchdog's start through the calls recorded by the native bridge. The tracker
// reads its source once a frame, so a test sets the list and runs a frame to get a report. The
// source and the subscribers point into the fixture and must not be used after the test ends.
class TouchTracking : public sdktest::SdkFixture {
 protected:
  std::vector<TrackedTouch> touches;
  std::vector<std::string> heard;
  void SetUp() override {
    SdkFixture::SetUp();
    TouchTrackingUtility::SetTouchSource([this] { return touches; });
    TouchTrackingUtility::TouchDownTracked.Subscribe([this](int n) { heard.push_back("down" + std::to_string(n)); });
    TouchTrackingUtility::TouchUpTracked.Subscribe([this](int n) { heard.push_back("up" + std::to_string(n)); });
  }
};

TEST_F(TouchTracking, TheTrackerObjectExistsAfterStartUp) {
  EXPECT_NE(engine::GameObject::Find("~TouchTrackingInstance"), nullptr);
}

TEST_F(TouchTracking, TwoFingersDownInOneFrameReportOnceWithTheCount) {
  // The number reported is the length of the list, not a finger's id. Only one frame is run, since
  // the list would still say Began in the next.
  touches = {{0, TouchPhase::Began}, {1, TouchPhase::Began}};
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"down2"}));
}

TEST_F(TouchTracking, OnlyTheLastTouchCountsAndMovesOrCancelsReportNothing) {
  touches = {{0, TouchPhase::Moved}};
  Frames(1);
  // The first finger has just gone down, but the last entry is stationary, and that one decides.
  touches = {{0, TouchPhase::Began}, {1, TouchPhase::Stationary}};
  Frames(1);
  touches = {{0, TouchPhase::Canceled}};
  Frames(1);
  EXPECT_TRUE(heard.empty());
  touches = {{0, TouchPhase::Stationary}, {1, TouchPhase::Ended}};
  Frames(1);
  // The count includes the finger that is still resting on the screen.
  EXPECT_EQ(heard, (std::vector<std::string>{"up2"}));
}

TEST_F(TouchTracking, ASubscriberThatUnsubscribesInsideItsCallbackIsNotCalledAgain) {
  int calls = 0;
  engine::ListenerId id = 0;
  // The id is known only once Subscribe returns, so the callback holds it by reference and reads
  // it when called.
  id = TouchTrackingUtility::TouchDownTracked.Subscribe([&](int) {
    ++calls;
    TouchTrackingUtility::TouchDownTracked.Unsubscribe(id);
  });
  touches = {{0, TouchPhase::Began}};
  // The list stays at Began, so both frames report a touch; only the first may reach this
  // subscriber.
  Frames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(TouchTracking, ReadsTheEnginesTouchListByDefault) {
  TouchTrackingUtility::SetTouchSource(nullptr);
  engine::Input::FeedPress(0, {100, 100});
  // Press and release each get a frame of their own, so that the tracker sees both phases.
  Frames(1);
  engine::Input::FeedRelease(0);
  Frames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"down1", "up1"}));
}

class Watchdog : public sdktest::BareSdkFixture {};

TEST_F(Watchdog, StartsWithCreateThenStartWhenItsComponentStarts) {
  RunBootstrap();
  // The bootstrap only sets the component up; the native calls wait for the first frame.
  EXPECT_TRUE(NativeBridge::Instance().calls().Names().empty());
  Frames(1);
  EXPECT_EQ(NativeBridge::Instance().calls().Texts(),
            (std::vector<std::string>{"CallStatic(ANRDetector, create)", "CallStatic(ANRDetector, start)"}));
  EXPECT_TRUE(NativeBridge::Instance().watchdogRunning());
  EXPECT_TRUE(log.Contains("ANRDetector created!"));
  EXPECT_EQ(com::quillop::anrdetector::ANRDetector::detector(), std::string("ANRDetector"));
}

TEST_F(Watchdog, AMissingPlatformClassIsLoggedAndTheAppGoesOn) {
  ExpectErrors();
  // Has to come before the bootstrap and the first frame, when the class is looked up.
  NativeBridge::Instance().RemoveClass("ANRDetector");
  RunBootstrap();
  Frames(2);
  EXPECT_FALSE(log.Contains("ANRDetector created!"));
  EXPECT_FALSE(log.Errors().empty());
  EXPECT_FALSE(NativeBridge::Instance().watchdogRunning());
}

}  // namespace
