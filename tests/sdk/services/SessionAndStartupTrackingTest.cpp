// Sessions, background notifications and start-up quality.
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/services/appplatform/PlatformRemoteConfig.h"
#include "sdk/core/data/GlobalData.h"
#include "sdk/core/store/UserData.h"
#include "sdk/core/utilities/instanced/TouchTrackingUtility.h"
#include "tests/sdk/services/ServicesIFixture.h"

using namespace com::quillop::sdk;
namespace ps = platform::services;

namespace {

// Runs two frames after the base set-up, so every test here begins on an SDK that has already been
// through its first frames.
class SessionTracking : public servicestest::ServicesIFixture {
 protected:
  void SetUp() override {
    ServicesIFixture::SetUp();
    Frames(2);
  }
  // The parameter must exist and be held as text: the lookup is dereferenced unchecked, and
  // std::get throws for any other type.
  static std::string SequenceOf(const ps::LoggedAnalyticsEvent& e) {
    return std::get<std::string>(*Parameter(e, "sequence_id"));
  }
};

TEST_F(SessionTracking, EachStartIsTheNextSession) {
  // Numbering is zero-based, so the first run is session 0 and the run begun by NewRun is session
  // 1, which events carry as the text "1".
  EXPECT_EQ(QuillopSessionTracking::SessionNumber(), 0);
  NewRun();
  EXPECT_EQ(QuillopSessionTracking::SessionNumber(), 1);
  Frames(2);
  QuillopSDK::SendAnalyticEvent("E");
  EXPECT_EQ(std::get<std::string>(*Parameter(Sent("E").at(0), "session_num")), "1");
}

struct BackgroundCase {
  double seconds;
  bool newSession;
};

TEST_F(SessionTracking, MoreThan120SecondsInTheBackgroundStartANewSession) {
  // 120 sits exactly on the limit and must not count as over it; 121 does. The 30 comes last to
  // show that a short pause leaves the raised number alone: the expected session goes 0, 1, 1.
  const BackgroundCase cases[] = {{120, false}, {121, true}, {30, false}};
  int expectedSession = 0;
  for (const auto& c : cases) {
    // This takes a sequence number before the pause, so when the session continues,
    // SDK_APP_CAME_FG cannot be the event numbered "0".
    QuillopSDK::SendAnalyticEvent("Before");
    // Events of earlier rounds are still in the list, so each round compares against the count
    // taken just before its own pause.
    std::size_t newSessions = Sent("SDK_NEW_SESSION_AFTER_BG").size();
    engine::Application::SimulateBackground(c.seconds);
    if (c.newSession) ++expectedSession;
    EXPECT_EQ(Sent("SDK_NEW_SESSION_AFTER_BG").size(), newSessions + (c.newSession ? 1 : 0)) << c.seconds;
    EXPECT_EQ(QuillopSessionTracking::SessionNumber(), expectedSession) << c.seconds;
    if (c.newSession) {
      // The numbering starts again with the new session's first event.
      EXPECT_EQ(SequenceOf(Sent("SDK_NEW_SESSION_AFTER_BG").back()), "0");
      // The return to the foreground already belongs to the new session, so the number has to be
      // raised before this event is sent.
      EXPECT_EQ(std::get<std::string>(*Parameter(Sent("SDK_APP_CAME_FG").back(), "session_num")),
                std::to_string(expectedSession));
    } else {
      EXPECT_NE(SequenceOf(Sent("SDK_APP_CAME_FG").back()), "0");
    }
    Frames(1);
  }
}

TEST_F(SessionTracking, RepeatedPauseNotificationsRaiseTheBackgroundEventsOnce) {
  JournalEvent(QuillopEvent::BGHANDLE::OnBackground);
  JournalEvent(QuillopEvent::BGHANDLE::OnForeground);
  // The handlers are called directly, twice each. The second call of a pair finds the state
  // already changed and must raise and send nothing.
  QuillopBackgroundTracking::OnPaused();
  QuillopBackgroundTracking::OnPaused();
  QuillopBackgroundTracking::OnUnpaused();
  QuillopBackgroundTracking::OnUnpaused();
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"BGHANDLE_OnBackground", "BGHANDLE_OnForeground"}));
  EXPECT_EQ(Sent("SDK_APP_WENT_BG").size(), 1u);
  EXPECT_EQ(Sent("SDK_APP_CAME_FG").size(), 1u);
}

class StartupQuality : public servicestest::ServicesIFixture {
 protected:
  void SetUp() override {
    // The base SetUp reads this flag, so it is cleared first. Each test can then arrange the
    // remote configuration before calling RunBootstrap itself.
    runBootstrap = false;
    ServicesIFixture::SetUp();
  }
};

TEST_F(StartupQuality, ASuccessfulFetchReportsItsResponseTime) {
  ps::PlatformRemoteConfig::Instance().SetServerValues({{"A", "1"}});
  RunBootstrap();
  // Each start-up point must have left its entry in GlobalData by the time the bootstrap returns,
  // since the later durations are measured between such points.
  for (auto key : {QuillopQualityTracking::SUBSYSTEM_REGISTRATION, QuillopQualityTracking::ASSEMBLY_LOAD,
                   QuillopQualityTracking::BEFORE_SPLASH_SCREEN, QuillopQualityTracking::BEFORE_SCENE_LOAD,
                   QuillopQualityTracking::AFTER_SCENE_LOAD})
    EXPECT_EQ(GlobalData::Get(key)->CurrentState(), GlobalDataState::Created) << key;
  AdvanceForegroundTo(2);
  auto sent = Sent("RC_ResponseTime");
  ASSERT_EQ(sent.size(), 1u);
  double reported = std::stod(std::get<std::string>(*Parameter(sent[0], "rsp_time")));  // sent as text
  EXPECT_NEAR(reported, 0.5, 0.1);  // the stand-in's fetch time and a frame or two
  // The event's text is parsed back and compared with the stored double, so the text must keep
  // enough digits to agree within 1e-9.
  EXPECT_NEAR(GlobalData::Get(QuillopQualityTracking::RC_FETCHING_DURATION)->GetData<double>(), reported, 1e-9);
}

TEST_F(StartupQuality, ATimeOutStoresTheDurationWithoutReportingIt) {
  ps::PlatformRemoteConfig::Instance().SetFetchBehaviour(ps::FetchBehaviour::NeverAnswer);
  RunBootstrap();
  // 13 seconds lies beyond the 12 at which the unanswered fetch is given up. The stored duration
  // is therefore the waiting time, and no response time is sent because no response came.
  AdvanceForegroundTo(13);
  EXPECT_TRUE(Sent("RC_ResponseTime").empty());
  EXPECT_NEAR(GlobalData::Get(QuillopQualityTracking::RC_FETCHING_DURATION)->GetData<double>(), 12, 0.1);
}

TEST_F(StartupQuality, ReadyToInteractAndTheFirstTouchReportTheStartUpDurations) {
  RunBootstrap();
  Frames(2);
  QuillopSDK::TrackAppBecameAvailableToInteract();
  auto ready = Sent("AppIsReadyToInteract");
  ASSERT_EQ(ready.size(), 1u);
  // These durations travel as numbers, unlike rsp_time above, which is text; a value sent as text
  // would fail the double check.
  for (const char* key : {"m_duration_AssemblyLoad", "m_duration_AssemblyToSplash", "m_duration_SplashToSceneLoadStart",
                          "m_duration_FirstSceneLoad", "m_duration_SceneLoadToInteractable",
                          "m_duration_AppOpenToInteractable"})
    EXPECT_TRUE(std::holds_alternative<double>(*Parameter(ready[0], key))) << key;
  Frames(30);
  utilities::instanced::TouchTrackingUtility::TouchDownTracked.Raise(1);
  // The second touch must be ignored: the event describes the first interaction only, so one entry
  // is expected.
  utilities::instanced::TouchTrackingUtility::TouchDownTracked.Raise(1);
  auto touch = Sent("FirstUserInteraction");
  ASSERT_EQ(touch.size(), 1u);
  // Two frames before the ready call and thirty after it make 32 frames at 1/60 s, about 0.533 s
  // since the scene load. The tolerance of 0.02 allows for roughly one frame more or less.
  EXPECT_NEAR(std::get<double>(*Parameter(touch[0], "m_duration_SceneLoadToTouch")), 32.0 / 60, 0.02);
  EXPECT_TRUE(HasParameter(touch[0], "m_duration_AppOpenToTouch"));
}

}  // namespace
