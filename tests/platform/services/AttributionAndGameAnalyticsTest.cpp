// The attribution and game-analytics stand-ins: start, attribution when the test chooses,
// ids, events with revenue and parameters, failures, design and ad events, impressions.
#include <gtest/gtest.h>

#include "platform/services/attribution/AttributionSdk.h"
#include "platform/services/common/EventsFile.h"
#include "platform/services/gameanalytics/GameAnalyticsSdk.h"
#include "platform/services/mediation/MediationSdk.h"
#include "tests/platform/services/StandInFixture.h"

using namespace platform::services;

namespace {

// Checks two service singletons by what they record, call back and write: the list of calls, the
// callbacks' arguments and the lines of the events file. A test sets up its SDK, makes calls, then
// moves time on with Advance or Frames, because callbacks arrive in a frame and not inside the
// call. The attribution tests collect callback arguments in two vectors that stay empty until
// Start installs the lambdas. The game-analytics test also drives the mediation singleton, whose
// shown interstitial supplies the impression to be forwarded. The events file has to be opened
// before the calls whose lines are read back.
class AttributionTest : public standins_test::StandInFixture {
 protected:
  AttributionSdk& sdk = AttributionSdk::Instance();
  std::vector<Attribution> changes;
  std::vector<AttributionEventFailure> failures;

  // Called by each test itself and not by SetUp, so that a test can first open the events file or
  // hold the attribution.
  void Start() {
    AttributionConfig config;
    config.appToken = "abcdef123456";
    config.environment = AttributionEnvironment::Production;
    config.logLevel = AttributionLogLevel::Error;
    // Both lambdas capture the fixture while the SDK is a longer-lived singleton, so they must not
    // run once the test object is gone.
    config.attributionChanged = [this](const Attribution& a) { changes.push_back(a); };
    config.eventFailed = [this](const AttributionEventFailure& f) { failures.push_back(f); };
    sdk.Start(config);
  }
};

TEST_F(AttributionTest, OrganicAttributionArrivesOneSecondAfterTheStartWithoutLoggingTheToken) {
  EXPECT_EQ(sdk.GetAdid(), "");
  Start();
  EXPECT_EQ(sdk.calls().Texts(), std::vector<std::string>{"Start(production)"});
  EXPECT_EQ(sdk.config().appToken, "abcdef123456");
  EXPECT_FALSE(log.Contains("abcdef123456"));
  // 0.9 s falls short of the one-second delay and the next 0.2 s brings the total to 1.1 s, so the
  // two checks bracket the delay without resting on an exact frame.
  Advance(0.9);
  EXPECT_FALSE(sdk.GetAttribution());
  Advance(0.2);
  ASSERT_TRUE(sdk.GetAttribution());
  EXPECT_EQ(sdk.GetAttribution()->trackerName, "Organic");
  EXPECT_FALSE(sdk.GetAttribution()->campaign.has_value());
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(sdk.GetAdid().size(), 32u);
}

TEST_F(AttributionTest, HeldAttributionComesWhenTheTestDeliversIt) {
  // Has to come before the five seconds pass: without the hold, the organic attribution would
  // arrive after one of them and the next check would fail.
  sdk.HoldAttribution(true);
  Start();
  Advance(5);
  EXPECT_FALSE(sdk.GetAttribution());
  sdk.DeliverAttribution({"tok1", "Network::Campaign", "Network", "Summer", std::nullopt, std::nullopt, std::nullopt});
  // The getter gives the new attribution at once, while the callback waits for a frame.
  EXPECT_EQ(sdk.GetAttribution()->campaign, "Summer");
  EXPECT_TRUE(changes.empty());  // the callback runs in a frame
  Frames(1);
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].trackerToken, "tok1");
}

TEST_F(AttributionTest, AdvertisingIdAnswersInTheNextFrame) {
  std::vector<std::string> ids;
  sdk.GetAdvertisingId([&](std::string id) { ids.push_back(id); });
  // Set between two unanswered requests, so that the first one, made before this line, shows that
  // its answer is not fixed at the time of the call.
  sdk.SetAdvertisingId(AttributionSdk::kZeroAdvertisingId);
  sdk.GetAdvertisingId([&](std::string id) { ids.push_back(id); });
  EXPECT_TRUE(ids.empty());
  Frames(1);
  ASSERT_EQ(ids.size(), 2u);
  EXPECT_EQ(ids[0], AttributionSdk::kZeroAdvertisingId);  // read when answering
  sdk.SetTrackingAuthorizationStatus(0);
  EXPECT_EQ(sdk.GetTrackingAuthorizationStatus(), 0);
}

TEST_F(AttributionTest, EventsAndAdRevenueAreRecordedAndWrittenScriptedFailuresCallBack) {
  EventsFile::Open(EventsPath());
  Start();
  AttributionEvent event("ev1234");
  event.SetRevenue(0.0125, "USD");
  event.AddCallbackParameter("ShowOrder", "1");
  event.AddCallbackParameter("med", "sim");
  event.AddPartnerParameter("p", "q");
  event.callbackId = "cb-1";
  sdk.TrackEvent(event);
  AttributionAdRevenue revenue("mediation_sdk");
  revenue.SetRevenue(0.002, "USD");
  revenue.network = "net";
  revenue.unit = "interstitial";
  revenue.placement = "LevelEnd";
  sdk.TrackAdRevenue(revenue);
  // The count of 1 is used up by the next event, ucs123; next01 passes, and ev1234 was tracked
  // before the script was set.
  sdk.FailNextEvents(1, "offline");
  sdk.TrackEvent(AttributionEvent("ucs123"));
  sdk.TrackEvent(AttributionEvent("next01"));
  Frames(1);

  // The text prints revenue with six decimals, keeps parameters in the order added and marks
  // partner ones with a prefix; the events file keeps the plain number 0.0125.
  EXPECT_EQ(sdk.calls().Of("TrackEvent")[0].Text(),
            "TrackEvent(ev1234, revenue=0.012500 USD, ShowOrder=1, med=sim, partner:p=q, callbackId=cb-1)");
  ASSERT_EQ(sdk.events().size(), 3u);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].eventToken, "ucs123");
  EXPECT_EQ(failures[0].message, "offline");
  EXPECT_EQ(failures[0].adid, sdk.GetAdid());
  EXPECT_FALSE(failures[0].timestamp.empty());

  auto lines = EventLines();
  // One line for each of the four Track calls, so the event that failed is written as well. The
  // list of events above holds three because ad revenue is not counted there.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["source"], "attribution");
  EXPECT_EQ(lines[0]["name"], "ev1234");
  EXPECT_EQ(lines[0]["revenue"], 0.0125);
  EXPECT_EQ(lines[0]["currency"], "USD");
  EXPECT_EQ(lines[0]["parameters"][0], nlohmann::json({{"name", "ShowOrder"}, {"type", "string"}, {"value", "1"}}));
  EXPECT_EQ(lines[1]["kind"], "ad_revenue");
  EXPECT_EQ(lines[1]["placement"], "LevelEnd");
  for (const auto& line : lines) EXPECT_EQ(line.dump().find("abcdef123456"), std::string::npos);
}

class GameAnalyticsTest : public standins_test::StandInFixture {};

TEST_F(GameAnalyticsTest, DesignAndAdEventsKeepFieldTypesAndImpressionsAreForwarded) {
  EventsFile::Open(EventsPath());
  auto& ga = GameAnalyticsSdk::Instance();
  ga.Initialize("game-key", "secret-key");
  ga.SetEnabledEventSubmission(true);
  ga.SubscribeMediationImpressions();
  // One value for each type to be kept apart: 1 << 63 is one more than the largest int64, the
  // string "True" must not turn into a boolean, and monostate must come out as null.
  ga.NewDesignEvent("LevelStart", {{"LevelIndex", std::int64_t{4}},
                                   {"Big", std::uint64_t{1} << 63},
                                   {"Ratio", 0.5},
                                   {"Flag", std::string("True")},
                                   {"Missing", std::monostate{}}});
  ga.NewAdEvent(GameAnalyticsAdAction::FailedShow, GameAnalyticsAdType::RewardedVideo, "net", "Chest",
                GameAnalyticsAdError::NoFill);

  auto& mediation = MediationSdk::Instance();
  mediation.LoadInterstitial();
  Advance(1.05);
  mediation.ShowInterstitial("LevelEnd");
  Frames(1);
  EXPECT_EQ(ga.forwardedImpressions(), 1u);

  EXPECT_EQ(ga.calls().Names(),
            (std::vector<std::string>{"Initialize", "SetEnabledEventSubmission", "SubscribeMediationImpressions",
                                      "NewDesignEvent", "NewAdEvent", "ForwardImpression"}));
  EXPECT_EQ(ga.calls().Of("NewAdEvent")[0].Text(), "NewAdEvent(failed_show, rewarded_video, net, Chest, no_fill)");
  ASSERT_EQ(ga.designEvents().size(), 1u);
  EXPECT_TRUE(ga.designEvents()[0].submitted);

  auto lines = EventLines();
  // One line each for the design event, the ad event and the impression; initializing, subscribing
  // and loading add none.
  ASSERT_EQ(lines.size(), 3u);
  const auto& p = lines[0]["parameters"];
  EXPECT_EQ(lines[0]["kind"], "design_event");
  EXPECT_EQ(p[0]["type"], "int");
  EXPECT_EQ(p[1]["type"], "uint");
  EXPECT_EQ(p[1]["value"].get<std::uint64_t>(), std::uint64_t{1} << 63);
  EXPECT_EQ(p[2]["type"], "double");
  EXPECT_EQ(p[3]["type"], "string");
  EXPECT_EQ(p[4]["type"], "null");
  EXPECT_TRUE(p[4]["value"].is_null());
  EXPECT_EQ(lines[1]["kind"], "ad_event");
  EXPECT_EQ(lines[1]["error"], "no_fill");
  EXPECT_EQ(lines[2]["kind"], "impression");
  EXPECT_EQ(lines[2]["placement"], "LevelEnd");
  for (const auto& line : lines) EXPECT_EQ(line.dump().find("secret-key"), std::string::npos);
}

}  // namespace
