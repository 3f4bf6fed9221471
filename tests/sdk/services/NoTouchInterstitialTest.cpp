// The no-touch interstitial: idle time in a level session, the countdown, touches, waiting
// for a loaded interstitial, the time scale, and the gap after its close.
#include "platform/engine/input/Input.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "sdk/services/notouch/NoTouchInterstitialController.h"
#include "tests/sdk/services/ServicesIIFixture.h"

using namespace com::quillop::sdk;
using servicestest::ServicesIIFixture;
namespace ps = platform::services;

namespace {

// Stands in for the countdown's animation and keeps the clips it was asked to play, so a test can
// tell how a countdown began or ended. The tests below let idle time pass in a level session, put
// fingers down or hold back loads, and then look at the controller's state and at the shows with
// the placement "NoTouch". Enable opens the session, five idle seconds start the countdown, and
// its end shows an interstitial in spite of the gap.
class RecordingAnimation : public NoTouchInterstitialController::CountdownAnimation {
 public:
  void Play(const std::string& clip) override {
    played.push_back(clip);
    playing = clip;
  }
  // A clip counts as playing until another one is played; it never ends by itself.
  bool IsPlaying(const std::string& clip) const override { return playing == clip; }
  std::vector<std::string> played;
  std::string playing;
};

class NoTouchInterstitial : public ServicesIIFixture {
 protected:
  void SetUp() override {
    ServicesIIFixture::SetUp();
    ExpectErrors();  // the controller announces itself at error level
    // The instance and the touch source are static, so they would outlive a test. The touch source
    // also holds a pointer to this fixture, which is why TearDown resets them again.
    NoTouchInterstitialController::ResetForTests();
    // A test puts a finger down or lifts it by assigning to touches.
    NoTouchInterstitialController::SetTouchCountSource([this] { return touches; });
    controller = engine::GameObject::Create("NoTouch")->AddComponent<NoTouchInterstitialController>();
    controller->SetAnimation(&animation);
  }
  void TearDown() override {
    ServicesIIFixture::TearDown();
    NoTouchInterstitialController::ResetForTests();
  }
  std::size_t NoTouchShows() {
    std::size_t n = 0;
    // Only shows with this single argument count, so shows through the normal gate do not.
    for (const auto& c : Mediation().calls().Of("ShowInterstitial")) n += c.args == std::vector<std::string>{"NoTouch"};
    return n;
  }

  int touches = 0;
  RecordingAnimation animation;
  NoTouchInterstitialController* controller = nullptr;
};

TEST_F(NoTouchInterstitial, IdleFiveSecondsStartsTheCountdownThenAGaplessInterstitialShows) {
  EXPECT_TRUE(log.ContainsError("NoTouchInterstitialController active!"));
  EXPECT_EQ(NoTouchInterstitialController::Instance(), controller);
  StartMediation();
  Advance(2);  // an interstitial is loaded; the normal gap still runs
  ASSERT_TRUE(QuillopSDK::IsInterstitialInGap());
  controller->Enable();
  // 4.8 s and then 5.2 s lie on either side of the five idle seconds.
  Advance(4.8);
  EXPECT_FALSE(controller->counting());
  Advance(0.4);
  EXPECT_TRUE(controller->counting());
  EXPECT_EQ(animation.played, std::vector<std::string>{"CountDownParent_Enter"});
  // 8.1 s after Enable the countdown is still running, and at 8.8 s the ad has been requested, so
  // it lasts a little over three seconds.
  Advance(2.9);
  EXPECT_EQ(NoTouchShows(), 0u);
  Advance(0.7);
  EXPECT_EQ(NoTouchShows(), 1u);
  Frames(2);
  EXPECT_EQ(CountAnalytics("AD_INT_SHOWN_NT"), 1u);
  // Its close restarts the interstitial gap.
  Advance(2.5);
  EXPECT_TRUE(QuillopSDK::IsInterstitialInGap());
}

TEST_F(NoTouchInterstitial, ATouchStopsTheCountdownAndLiftingStartsANewIdleWait) {
  StartMediation();
  Advance(2);
  controller->Enable();
  Advance(6);
  ASSERT_TRUE(controller->counting());
  touches = 1;
  Frames(1);
  EXPECT_FALSE(controller->counting());
  EXPECT_EQ(animation.played.back(), "CountDownParent_TouchExit");
  // A finger that stays down keeps the idle time from building up, so even 10 s bring no
  // countdown.
  Advance(10);
  EXPECT_EQ(NoTouchShows(), 0u);
  touches = 0;
  // The wait starts from zero when the finger lifts: nothing at 4.8 s, counting at 5.2 s.
  Advance(4.8);
  EXPECT_FALSE(controller->counting());
  Advance(0.4);
  EXPECT_TRUE(controller->counting());
}

TEST_F(NoTouchInterstitial, AFingerOnTheEnginesTouchListStopsTheCountdown) {
  NoTouchInterstitialController::SetTouchCountSource(nullptr);  // the engine's touch list
  StartMediation();
  Advance(2);
  controller->Enable();
  Advance(6);
  ASSERT_TRUE(controller->counting());
  engine::Input::FeedPress(0, {500, 900});
  Frames(1);
  EXPECT_FALSE(controller->counting());
  engine::Input::FeedRelease(0);
  // 10 s hold one idle wait and one countdown, a little over 8 s together, but not a second round.
  Advance(10);
  EXPECT_EQ(NoTouchShows(), 1u);  // idle again after the finger lifted
}

TEST_F(NoTouchInterstitial, ItWaitsForALoadedInterstitialThenCountsDownAtOnce) {
  // The hold has to come before start-up, which already requests the first interstitial.
  Mediation().HoldLoads(ps::AdFormat::Interstitial, true);
  StartMediation();
  controller->Enable();
  // The idle time is over after 5 s, but nothing is loaded, so the controller waits instead of
  // counting.
  Advance(8);
  EXPECT_TRUE(controller->waitingForAd());
  EXPECT_FALSE(controller->counting());
  Mediation().HoldLoads(ps::AdFormat::Interstitial, false);
  // The idle wait is not repeated once the load arrives: two frames later the countdown runs.
  Frames(2);
  EXPECT_FALSE(controller->waitingForAd());
  EXPECT_TRUE(controller->counting());
  Advance(3.5);
  EXPECT_EQ(NoTouchShows(), 1u);
}

TEST_F(NoTouchInterstitial, TimeScaleZeroStopsTheCountdown) {
  StartMediation();
  Advance(2);
  controller->Enable();
  Advance(6);
  ASSERT_TRUE(controller->counting());
  engine::Time::SetTimeScale(0);
  // The countdown is frozen, not cancelled. About 1 s of it had passed before, so the 3 s after
  // the time scale returns are enough to finish it.
  Advance(20);
  EXPECT_TRUE(controller->counting());
  EXPECT_EQ(NoTouchShows(), 0u);
  engine::Time::SetTimeScale(1);
  Advance(3);
  EXPECT_EQ(NoTouchShows(), 1u);
}

TEST_F(NoTouchInterstitial, NothingHappensOutsideALevelSession) {
  StartMediation();
  // Far more than five idle seconds pass, but no session has been opened with Enable.
  Advance(30);
  EXPECT_EQ(NoTouchShows(), 0u);
  controller->Enable();
  Advance(3);
  // Leaving the session discards the 3 s of idle time, and the 30 s that follow start nothing.
  controller->Disable();
  Advance(30);
  EXPECT_FALSE(controller->counting());
  EXPECT_EQ(NoTouchShows(), 0u);
  // Lifting a finger while disabled starts nothing either.
  touches = 1;
  Frames(1);
  touches = 0;
  Advance(10);
  EXPECT_EQ(NoTouchShows(), 0u);
}

}  // namespace
