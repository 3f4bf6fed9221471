// The app-platform services: queued analytics and user properties, the parameter
// conversion, the remote-configuration getters and the fetch time-out.
#include <cmath>
#include <limits>

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/services/appplatform/AppPlatform.h"
#include "platform/services/appplatform/PlatformRemoteConfig.h"
#include "sdk/core/store/UserData.h"
#include "tests/sdk/services/ServicesIFixture.h"

#include "sdk/services/ads/QuillopAdInfo.h"

using namespace com::quillop::sdk;
namespace ps = platform::services;

namespace {

// The bootstrap is held back so that each test can first arrange how the simulated platform
// behaves: its dependency check, server values, fetch time or activation. The test then starts the
// SDK, moves frames or foreground time forward, and reads what reached the analytics service, the
// journal or the log.
class AppPlatformServices : public servicestest::ServicesIFixture {
 protected:
  void SetUp() override {
    // Set before the base set-up runs, which would otherwise start the SDK before the test has
    // arranged anything.
    runBootstrap = false;
    ServicesIFixture::SetUp();
  }
  // The values are in place before the bootstrap, so the fetch that follows it finds them.
  void StartWithServerValues(std::map<std::string, std::string> values) {
    ps::PlatformRemoteConfig::Instance().SetServerValues(std::move(values));
    RunBootstrap();
  }
  void JournalRemoteConfig() { JournalEvent(QuillopEvent::FBase::RemoteConfigInitialized); }
};

// Sends are interleaved as property, event, property, event, yet all waiting properties go out
// before the events, and each kind keeps its own order.
TEST_F(AppPlatformServices, EventsAndPropertiesBeforeTheDependencyCheckArriveAfterItPropertiesFirstInOrder) {
  ps::AppPlatform::Instance().HoldDependencyCheck(true);
  RunBootstrap();
  QuillopSDK::UpdateUserProperty("first", "1");
  QuillopSDK::SendAnalyticEvent("EventA");
  QuillopSDK::UpdateUserProperty("second", "2");
  // This event selects one platform while "EventA" goes to all of them; both wait in the same
  // queue and keep their order.
  QuillopSDK::SendAnalyticEvent("EventB", SdkDictionary{{"k", "v"}},
                                SdkDictionary{{"SelectedPlatforms", SdkDictionary::array({"FIREBASE"})}});
  // Several frames pass with the check still held, to show that the queues wait for its result and
  // not merely for a frame.
  Frames(3);
  EXPECT_TRUE(ps::PlatformAnalytics::Instance().events().empty());
  EXPECT_TRUE(ps::PlatformAnalytics::Instance().propertyChanges().empty());

  ps::AppPlatform::Instance().HoldDependencyCheck(false);
  Frames(2);
  const auto& props = ps::PlatformAnalytics::Instance().propertyChanges();
  // Only a minimum is required, since the SDK may send entries of its own after these two.
  ASSERT_GE(props.size(), 2u);
  EXPECT_EQ(props[0].name, "first");
  EXPECT_EQ(props[1].name, "second");
  auto names = SentNames();
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "EventA");
  EXPECT_EQ(names[1], "EventB");
  // Every property is kept in the SDK's store too.
  EXPECT_EQ(UserData::Load<std::string>("second", ""), "2");
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(QuillopEvent::Analytics::ANALYTICS_INITIALIZED));

  // From now on events go straight through.
  QuillopSDK::SendAnalyticEvent("EventC");
  EXPECT_EQ(SentNames().back(), "EventC");
}

// The start-up is split over two bootstraps. The first runs only the stage after code load, so the
// property is sent while the service is not yet registered; the second registers the service and
// runs the rest.
TEST_F(AppPlatformServices, PropertiesQueuedBeforeTheServiceLoadedAreTakenOver) {
  // The foundation's placeholder queues what comes before the service binds its names.
  engine::Bootstrap early;
  SdkCoreBootstrap::RegisterAfterCodeLoad(early);
  early.Run(engine::StartupStage::AfterAssembliesLoaded);
  QuillopSDK::UpdateUserProperty("early", "yes");
  engine::Bootstrap rest;
  SdkCoreBootstrap::RegisterBeforeSceneLoad(rest);
  SdkCoreBootstrap::RegisterAfterSceneLoad(rest);
  RegisterServices(rest, false);
  rest.RunThrough(engine::StartupStage::AfterSceneLoad);
  Frames(2);
  const auto& props = ps::PlatformAnalytics::Instance().propertyChanges();
  // Stops the test before the first element is read from an empty list.
  ASSERT_FALSE(props.empty());
  EXPECT_EQ(props[0].name, "early");
  EXPECT_EQ(props[0].value, "yes");
}

// An event sent before the player answers still reaches the service but is marked as not
// collected. The first alert button gives consent, which turns collection on for later events and
// sets the personalisation property to "true".
TEST_F(AppPlatformServices, AnalyticsCollectionWaitsForConsent) {
  RunBootstrap();
  Frames(2);
  QuillopSDK::SendAnalyticEvent("BeforeConsent");
  // This fails when no alert is waiting, and the checks after it would then mean nothing.
  ASSERT_TRUE(ps::NativeAlert::Instance().Answer(ps::AlertResult::FirstButton));
  Frames(1);
  QuillopSDK::SendAnalyticEvent("AfterConsent");
  EXPECT_FALSE(Sent("BeforeConsent").at(0).collected);
  EXPECT_TRUE(Sent("AfterConsent").at(0).collected);
  EXPECT_EQ(ps::PlatformAnalytics::Instance().userProperties().at(
                std::string(ps::PlatformAnalytics::kUserPropertyAllowAdPersonalizationSignals)),
            "true");
}

// The expected value also fixes the type that is sent: a 64-bit integer, a double or a text.
struct ConversionCase {
  const char* key;
  SdkDictionary value;
  ps::AnalyticsValue expected;
};

// A name starting with "m_" keeps a number as a number, so "m_LevelDuration" gives 12, while
// "LevelDuration" gives the text "12". Booleans become "True" or "False" under either kind of
// name.
TEST_F(AppPlatformServices, ParametersAreConvertedByTheirNames) {
  // The shifted value is 2 to the power of 40, too large for 32 bits, so it would expose a
  // narrowing conversion. The fractions 0.25 and 1.5 are exact in binary, which allows comparing
  // them for equality.
  const ConversionCase cases[] = {
      {"m_LevelDuration", 12, std::int64_t{12}},
      {"m_Big", std::int64_t{1} << 40, std::int64_t{1} << 40},
      {"m_Ratio", 0.25, 0.25},
      {"m_Float", 1.5f, 1.5},
      {"m_Text", "abc", std::string("abc")},
      {"m_Flag", true, std::string("True")},
      {"LevelDuration", 12, std::string("12")},
      {"Ratio", 0.25, std::string("0.25")},
      {"Flag", false, std::string("False")},
      {"Name", "x", std::string("x")},
  };
  SdkDictionary parameters = SdkDictionary::object();
  for (const auto& c : cases) parameters[c.key] = c.value;
  auto converted = QuillopFirebase::ToPlatformParameters(parameters);
  ASSERT_EQ(converted.size(), std::size(cases));
  // Comparing by index requires the dictionary to keep its insertion order, since the cases are
  // not sorted by name.
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(converted[i].name, cases[i].key);
    EXPECT_EQ(converted[i].value, cases[i].expected) << cases[i].key;
  }
}

// A null value costs only its own parameter, with an error naming the key; the other parameters
// and the event still go out.
TEST_F(AppPlatformServices, AbsentValuesAreSkippedAndTheEventIsStillSent) {
  ExpectErrors();
  RunBootstrap();
  Frames(2);
  QuillopSDK::SendAnalyticEvent("WithNull", SdkDictionary{{"gone", nullptr}, {"kept", "1"}});
  auto sent = Sent("WithNull");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_FALSE(HasParameter(sent[0], "gone"));
  EXPECT_TRUE(HasParameter(sent[0], "kept"));
  EXPECT_TRUE(log.ContainsError("Value of \"gone\" is Null! Skipping..."));
  // A payload holding nothing at all is logged and ignored instead of throwing from the cast.
  QuillopFirebase::OnAnalyticEventReceivedForSending(std::any());
  EXPECT_TRUE(log.ContainsError("[QuillopFirebase] NULL event received!"));
}

// Until the fetched values are activated, placeholder getters return the caller's default and log
// an error. Afterwards the stored texts are converted to the type asked for, so "7" serves both
// the int and the long getter.
TEST_F(AppPlatformServices, GettersGiveTheDefaultBeforeActivationAndTheValueAfter) {
  ExpectErrors();
  StartWithServerValues({{"Lives", "7"}, {"Speed", "2.5"}, {"Name", "blue"}, {"On", "true"}});
  EXPECT_EQ(QuillopSDK::RC_GetInt("Lives", 3), 3);
  EXPECT_TRUE(log.ContainsError("Called Before RC Callback : RC_GetInt:Lives"));

  JournalRemoteConfig();
  // Two seconds are enough for the simulated fetch and activation, well within the twelve-second
  // limit.
  AdvanceForegroundTo(2);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"FBase_RemoteConfigInitialized(true)"}));
  EXPECT_EQ(QuillopSDK::RC_GetInt("Lives", 3), 7);
  EXPECT_EQ(QuillopSDK::RC_GetLong("Lives", 3), 7);
  EXPECT_DOUBLE_EQ(QuillopSDK::RC_GetDouble("Speed", 1), 2.5);
  EXPECT_FLOAT_EQ(QuillopSDK::RC_GetFloat("Speed", 1), 2.5f);
  EXPECT_EQ(QuillopSDK::RC_GetString("Name", "red"), "blue");
  EXPECT_TRUE(QuillopSDK::RC_GetBool("On", false));
  EXPECT_EQ(QuillopSDK::RC_GetInt("Missing", 3), 3);
}

// A value that cannot be read as the requested type, or does not fit it, gives the default.
// 99999999999 exceeds the int maximum of 2147483647 but fits a long, and 1e300 lies far beyond the
// float range.
TEST_F(AppPlatformServices, MalformedRemoteValuesGiveTheDefaultWithAnError) {
  ExpectErrors();
  StartWithServerValues({{"Word", "seven"}, {"Huge", "99999999999"}, {"Enormous", "1e300"}});
  AdvanceForegroundTo(2);
  // Cleared so that the count below covers only the getters. The four errors are the word read as
  // int and as bool, the huge int and the enormous float; the long read succeeds without one.
  log.Clear();
  EXPECT_EQ(QuillopSDK::RC_GetInt("Word", 3), 3);
  EXPECT_EQ(QuillopSDK::RC_GetInt("Huge", 3), 3);
  EXPECT_EQ(QuillopSDK::RC_GetLong("Huge", 3), 99999999999);
  EXPECT_FALSE(QuillopSDK::RC_GetBool("Word", false));
  EXPECT_FLOAT_EQ(QuillopSDK::RC_GetFloat("Enormous", 1.0f), 1.0f);
  EXPECT_EQ(log.Errors().size(), 4u);
}

TEST_F(AppPlatformServices, AFetchWithinTheTimeOutGivesOneCompletion) {
  StartWithServerValues({{"A", "1"}});
  JournalRemoteConfig();
  // Running well past twelve seconds shows that the time-out adds no second completion once the
  // fetch has answered.
  AdvanceForegroundTo(30);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"FBase_RemoteConfigInitialized(true)"}));
}

TEST_F(AppPlatformServices, NoAnswerCompletesWithFalseAfterTwelveSecondsOfForegroundTime) {
  ExpectErrors();  // the getters are read before activation below
  ps::PlatformRemoteConfig::Instance().SetFetchBehaviour(ps::FetchBehaviour::NeverAnswer);
  RunBootstrap();
  JournalRemoteConfig();
  AdvanceForegroundTo(5);
  // Sixty seconds in the background must not count. If they did, the total would be over 65
  // seconds here and the completion would already be in the journal at 11.8.
  engine::Application::SimulateBackground(60);
  AdvanceForegroundTo(11.8);
  EXPECT_TRUE(journal.entries().empty());
  EXPECT_EQ(QuillopSDK::RC_GetInt("A", 4), 4);
  AdvanceForegroundTo(12.4);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"FBase_RemoteConfigInitialized(false)"}));
  // The real getters answer from now on, without the error.
  log.Clear();
  // The result is the same default as before the time-out, but the missing error shows that the
  // placeholder has been replaced.
  EXPECT_EQ(QuillopSDK::RC_GetInt("A", 4), 4);
  EXPECT_TRUE(log.Errors().empty());
}

// The fetch takes 20 seconds, so the time-out completes with false first and the game continues
// with defaults. The late answer is still used: it completes again with true, and the getter
// changes from 1 to 9.
TEST_F(AppPlatformServices, AFetchAfterTheTimeOutCompletesASecondTimeWithItsValues) {
  ps::PlatformRemoteConfig::Instance().fetchSeconds() = 20;
  StartWithServerValues({{"Lives", "9"}});
  JournalRemoteConfig();
  AdvanceForegroundTo(13);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"FBase_RemoteConfigInitialized(false)"}));
  EXPECT_EQ(QuillopSDK::RC_GetInt("Lives", 1), 1);
  AdvanceForegroundTo(22);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"FBase_RemoteConfigInitialized(false)",
                                                         "FBase_RemoteConfigInitialized(true)"}));
  EXPECT_EQ(QuillopSDK::RC_GetInt("Lives", 1), 9);
}

// Without its dependencies the service starts no fetch, so the time-out is what lets waiting code
// continue.
TEST_F(AppPlatformServices, AFailedDependencyCheckStillEndsRemoteConfigurationAtTheTimeOut) {
  ExpectErrors();
  ps::AppPlatform::Instance().SetDependencyStatus(ps::DependencyStatus::UnavailableMissing);
  RunBootstrap();
  JournalRemoteConfig();
  JournalEvent(QuillopEvent::RConf::FetchingCompleted);
  AdvanceForegroundTo(1);
  EXPECT_TRUE(log.ContainsError("Could not resolve all Firebase dependencies: UnavailableMissing"));
  EXPECT_TRUE(QuillopSDK::IsEventEmitted(QuillopEvent::FBase::InitializationError));
  // No fetch was requested, so the completion seen later cannot come from a failed one.
  EXPECT_FALSE(ps::PlatformRemoteConfig::Instance().calls().Contains("FetchAsync"));
  AdvanceForegroundTo(12.5);
  // The three entries are one remote-configuration completion with false and two fetching
  // completions, of which the one carrying false comes before the one without a value.
  EXPECT_EQ(journal.entries().size(), 3u);
  EXPECT_EQ(journal.Count("FBase_RemoteConfigInitialized(false)"), 1u);
  EXPECT_TRUE(journal.InOrder({"RConf_FetchingCompleted(false)", "RConf_FetchingCompleted"}));
  // Analytics stay queued.
  QuillopSDK::SendAnalyticEvent("Waiting");
  EXPECT_TRUE(Sent("Waiting").empty());
}

// A failed activation completes with false early, at three seconds instead of twelve. Unlike the
// time-out it leaves the placeholders in place, so the getter still gives the default and logs the
// error.
TEST_F(AppPlatformServices, AFaultedActivationAfterAFetchKeepsThePlaceholders) {
  ExpectErrors();
  ps::PlatformRemoteConfig::Instance().SetActivateBehaviour(ps::ActivateBehaviour::Fault);
  StartWithServerValues({{"Lives", "9"}});
  JournalRemoteConfig();
  AdvanceForegroundTo(3);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"FBase_RemoteConfigInitialized(false)"}));
  log.Clear();
  EXPECT_EQ(QuillopSDK::RC_GetInt("Lives", 1), 1);
  EXPECT_TRUE(log.ContainsError("Called Before RC Callback : RC_GetInt:Lives"));
}

TEST_F(AppPlatformServices, AnImpressionWithRevenueIsSentTwice) {
  RunBootstrap();
  Frames(2);
  QuillopAdInfo info = QuillopAdInfo::New(QuillopAdType::REWARDED);
  info.AdNetwork = "net";
  info.AdUnit = "unit";
  info.Revenue = 0.02;
  // The platform name and the currency checked below are not set on the info by this test.
  QuillopSDK::SendSDKEvent(QuillopEvent::InternalAnalytic::OnROASUpdateEvent, info);
  auto first = Sent("ad_impression");
  auto second = Sent("custom_ad_impression");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  // Both events must carry identical parameters, so the detailed checks on the first one hold for
  // the second as well.
  EXPECT_EQ(first[0].parameters, second[0].parameters);
  EXPECT_EQ(*Parameter(first[0], "ad_format"), ps::AnalyticsValue(std::string("REWARDED")));
  EXPECT_EQ(*Parameter(first[0], "ad_platform"), ps::AnalyticsValue(std::string("ironsource")));
  EXPECT_EQ(*Parameter(first[0], "ad_source"), ps::AnalyticsValue(std::string("net")));
  // The revenue stays a number although its name lacks the "m_" prefix that dictionary parameters
  // need for that.
  EXPECT_EQ(*Parameter(first[0], "value"), ps::AnalyticsValue(0.02));
  EXPECT_EQ(*Parameter(first[0], "currency"), ps::AnalyticsValue(std::string("USD")));
}

}  // namespace
