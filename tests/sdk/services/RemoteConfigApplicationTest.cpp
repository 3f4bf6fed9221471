// Applying remote configuration: the SDK's gap keys, the configuration tag and the
// completion event that the game's start-up waits for.
#include "platform/engine/Time.h"
#include "platform/services/appplatform/PlatformRemoteConfig.h"
#include "sdk/core/config/SDKConfig.h"
#include "tests/sdk/services/ServicesIFixture.h"

using namespace com::quillop::sdk;
namespace ps = platform::services;

namespace {

// Boots the services against a scripted remote-configuration platform and checks what a fetch
// leaves behind: the interstitial gaps in SDKConfig, the ConfigTag analytics event, a tracking
// event and the completion event. A test scripts the server first, then calls Start, which runs
// the bootstrap and begins journalling, and then moves the foreground clock through fetch and
// time-out. One completion leaves two journal entries: a raise with a bool, true when fetched
// values were applied, then a plain raise.
class RemoteConfigApplication : public servicestest::ServicesIFixture {
 protected:
  void SetUp() override {
    // The base SetUp reads this flag, so it must be cleared before that call; otherwise the
    // services would start before a test has set its server values.
    runBootstrap = false;
    ServicesIFixture::SetUp();
    // RunBootstrap calls this hook each time, also from NewRun, which resets the SDK's process
    // state first. Token and listener are thus in place before the services start in either run.
    beforeBootstrap = [this] {
      SDKConfig::SetConfig(SDKConfigKeys::STR_ADJUST_REMOTE_CONFIG_ID, std::string("rc0tok"));
      QuillopSDK::AddListener(QuillopEvent::InternalAppTracking::AppTrackerCustomEvent,
                              SdkObjectCallback(
                                  [this](const std::any& payload) {
                                    trackingEvents.push_back(std::any_cast<AppTrackingEventData>(payload));
                                  },
                                  this));
    };
  }
  // Passing nullopt sets no server values. The journal listeners are added after the bootstrap, so
  // a completion raised inside it would not be recorded.
  void Start(std::optional<std::map<std::string, std::string>> serverValues) {
    if (serverValues) ps::PlatformRemoteConfig::Instance().SetServerValues(*serverValues);
    RunBootstrap();
    JournalEvent(QuillopEvent::RConf::FetchingCompleted);
  }
  static std::string TextOf(const ps::LoggedAnalyticsEvent& e, const std::string& name) {
    auto value = Parameter(e, name);
    // The placeholder turns a missing parameter into a readable mismatch; a value that is not a
    // string makes std::get throw.
    return value ? std::get<std::string>(*value) : "<missing>";
  }
  std::vector<AppTrackingEventData> trackingEvents;
};

TEST_F(RemoteConfigApplication, FetchedGapsAndTheConfigurationIdAreApplied) {
  Start(std::map<std::string, std::string>{{"InterstitialShowGap", "45"}, {"AftRewIntShowGap", "20"}, {"ConfigID", "cfgA"}});
  // The game's client listens first and already reads the applied values.
  int gapSeenFirst = -1;
  // gapSeenFirst starts at -1, so reading 45 proves both that this listener ran and that the gap
  // was stored before the event.
  QuillopSDK::AddListener(
      QuillopEvent::RConf::FetchingCompleted,
      SdkCallback([&] { gapSeenFirst = SDKConfig::GetConfig<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP); }, this), 0);
  AdvanceForegroundTo(2);

  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"RConf_FetchingCompleted(true)", "RConf_FetchingCompleted"}));
  EXPECT_EQ(gapSeenFirst, 45);
  EXPECT_EQ(SDKConfig::GetConfig<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP), 45);
  EXPECT_EQ(SDKConfig::GetConfig<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED), 20);
  auto tags = Sent("ConfigTag");
  ASSERT_EQ(tags.size(), 1u);
  EXPECT_EQ(TextOf(tags[0], "InCacheConfig"), "FirstTime");
  EXPECT_EQ(TextOf(tags[0], "AppliedConfig"), "cfgA");
  EXPECT_EQ(TextOf(tags[0], "CountryCode"), "NOT-SET");
  EXPECT_EQ(ps::PlatformAnalytics::Instance().userProperties().at("TL_ConfigApplied"), "cfgA");
  ASSERT_EQ(trackingEvents.size(), 1u);
  EXPECT_EQ(trackingEvents[0].eventToken, "rc0tok");
  EXPECT_EQ(trackingEvents[0].parameters["CT"], "cfgA");
  EXPECT_TRUE(trackingEvents[0].parameters.contains("AV"));
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(QuillopEvent::RConf::FetchingStarted));
}

// The time-out falls between 11.5 and 12.5 foreground seconds: nothing has completed at the first
// check, and a false completion is there at the second.
TEST_F(RemoteConfigApplication, ATimeOutWithoutValuesKeepsTheGapsAndTagsTheConfigurationFailed) {
  ps::PlatformRemoteConfig::Instance().SetFetchBehaviour(ps::FetchBehaviour::NeverAnswer);
  Start(std::nullopt);
  AdvanceForegroundTo(11.5);
  EXPECT_FALSE(QuillopSDK::IsEventEmitted(QuillopEvent::RConf::FetchingCompleted));
  AdvanceForegroundTo(12.5);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"RConf_FetchingCompleted(false)", "RConf_FetchingCompleted"}));
  EXPECT_EQ(SDKConfig::GetConfig<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP), 30);
  EXPECT_EQ(SDKConfig::GetConfig<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED), 30);
  EXPECT_EQ(TextOf(Sent("ConfigTag").at(0), "AppliedConfig"), "Failed");
}

TEST_F(RemoteConfigApplication, NothingToFetchCompletesAtOnceAndTheBuiltInGapsHold) {
  Start(std::nullopt);
  double completedAt = -1;
  QuillopSDK::AddListener(QuillopEvent::RConf::FetchingCompleted,
                          SdkCallback([&] { completedAt = engine::Time::unscaledTime(); }, this));
  AdvanceForegroundTo(13);  // past the time-out: it must not complete a second time
  // Completed once, with no new values in force.
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"RConf_FetchingCompleted(false)", "RConf_FetchingCompleted"}));
  // The start value of -1 makes this bound prove that the listener ran.
  EXPECT_GE(completedAt, 0);
  EXPECT_LT(completedAt, 0.1);  // within a few frames: no fetch delay, no time-out
  EXPECT_EQ(SDKConfig::GetConfig<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP), 30);
  EXPECT_EQ(SDKConfig::GetConfig<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED), 30);
  EXPECT_EQ(Sent("ConfigTag").size(), 1u);
}

TEST_F(RemoteConfigApplication, ALateFetchAppliesAndCompletesASecondTime) {
  // Fifteen seconds lies beyond the time-out, so false is reported first and the late answer then
  // completes with true.
  ps::PlatformRemoteConfig::Instance().fetchSeconds() = 15;
  Start(std::map<std::string, std::string>{{"InterstitialShowGap", "50"}, {"ConfigID", "late"}});
  AdvanceForegroundTo(20);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"RConf_FetchingCompleted(false)", "RConf_FetchingCompleted",
                                                         "RConf_FetchingCompleted(true)", "RConf_FetchingCompleted"}));
  EXPECT_EQ(SDKConfig::GetConfig<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP), 50);
  // The gap after a rewarded video keeps its current value when the key is not fetched.
  EXPECT_EQ(SDKConfig::GetConfig<int>(SDKConfigKeys::INT_INTERSTITIAL_SHOW_GAP_AFTER_REWARDED), 30);
  auto tags = Sent("ConfigTag");
  ASSERT_EQ(tags.size(), 2u);
  EXPECT_EQ(TextOf(tags[0], "AppliedConfig"), "Failed");
  EXPECT_EQ(TextOf(tags[1], "AppliedConfig"), "late");
  // The failed attempt was itself remembered as the configuration in cache, so the second tag no
  // longer says FirstTime.
  EXPECT_EQ(TextOf(tags[1], "InCacheConfig"), "Failed");
  EXPECT_EQ(trackingEvents.size(), 2u);
}

TEST_F(RemoteConfigApplication, TheNextRunTagsTheConfigurationAppliedInThePreviousOne) {
  Start(std::map<std::string, std::string>{{"ConfigID", "first"}});
  AdvanceForegroundTo(2);
  NewRun();
  ps::PlatformRemoteConfig::Instance().SetServerValues({{"ConfigID", "second"}});
  Frames(120);
  auto tags = Sent("ConfigTag");
  ASSERT_EQ(tags.size(), 1u);
  EXPECT_EQ(TextOf(tags[0], "InCacheConfig"), "first");
  EXPECT_EQ(TextOf(tags[0], "AppliedConfig"), "second");
}

}  // namespace
