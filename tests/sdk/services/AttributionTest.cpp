// The attribution wrapper: the first-frame tracking result and start, the consent status,
// the attribution as user properties, events by token and advertisement revenue.
#include "tests/sdk/services/ServicesIIFixture.h"

using namespace com::quillop::sdk;
using servicestest::ServicesIIFixture;
namespace ps = platform::services;

namespace {

// StartAttribution stores this token in the configuration and ConsentStatuses filters the sent
// events by it, so both must use the same constant.
constexpr const char* kUcsToken = "ucs001";

// Runs the services with attribution alone and reads the outcome from the events that the
// AttributionSdk singleton records.
class AttributionFixture : public ServicesIIFixture {
 protected:
  // The two switches are set before the base SetUp runs, so that it already finds them; set
  // afterwards they would come too late for whatever it decides from them.
  void SetUp() override {
    withMediation = false;
    withAttribution = true;
    ServicesIIFixture::SetUp();
  }
  // Starts with the consent-status token set (a deployment setting read at the start).
  void StartAttribution() {
    SDKConfig::SetConfig(SDKConfigKeys::STR_ADJUST_UCS_ID, std::string(kUcsToken));
    // One frame is enough for the start: the consent test reads its "0" straight after this call,
    // with no further frames.
    Frames(1);
  }
  // Gives the value of the first callback parameter of each event sent under the consent token, in
  // sending order, so "0" then "1" reads as refused, then accepted. An event without parameters
  // makes at(0) throw, which fails the test.
  std::vector<std::string> ConsentStatuses() {
    std::vector<std::string> out;
    for (const auto& e : ps::AttributionSdk::Instance().events())
      if (e.eventToken == kUcsToken) out.push_back(e.callbackParameters.at(0).second);
    return out;
  }
};

TEST_F(AttributionFixture, TheFirstFrameRaisesTheTrackingResultAndStartsTheSdk) {
  Watch(QuillopEvent::InternalAppTracking::ATTResulted);
  auto& sdk = ps::AttributionSdk::Instance();
  EXPECT_FALSE(sdk.started());
  StartAttribution();
  // The extra frames give a repeated raise the chance to show up; the count must still be 1 after
  // four frames in all.
  Frames(3);
  EXPECT_EQ(journal.Count("InternalAppTracking_ATTResulted"), 1u);
  ASSERT_TRUE(sdk.started());
  EXPECT_EQ(sdk.config().appToken, servicestest::kAppToken);
  EXPECT_EQ(sdk.config().environment, ps::AttributionEnvironment::Production);
  EXPECT_EQ(sdk.config().logLevel, ps::AttributionLogLevel::Error);
  // The app token must not appear in the text of a single log entry.
  for (const auto& e : log.Entries()) EXPECT_EQ(e.message.find(servicestest::kAppToken), std::string::npos);
}

TEST_F(AttributionFixture, TheAttributionBecomesUserPropertiesThenTheTrackerIsReady) {
  Watch(QuillopEvent::InternalAppTracking::AppTrackerInitialized);
  auto& sdk = ps::AttributionSdk::Instance();
  // The attribution is held before the start, so that it cannot arrive by itself and the wait for
  // it can be observed.
  sdk.HoldAttribution(true);
  StartAttribution();
  Advance(3);
  // Without an attribution the tracker does not count as ready, however far the time has moved on.
  EXPECT_EQ(journal.Count("InternalAppTracking_AppTrackerInitialized"), 0u);
  ps::Attribution attribution;
  attribution.trackerToken = "tok1";
  attribution.trackerName = "Organic";
  sdk.DeliverAttribution(attribution);
  Frames(3);
  EXPECT_EQ(journal.Count("InternalAppTracking_AppTrackerInitialized"), 1u);
  // The identifier comes from the SDK and not from the delivered attribution. The attribution
  // above names no campaign, so the placeholder text is sent in its place.
  std::vector<std::pair<std::string, std::string>> expected = {{"TL_Tracker", "tok1"},
                                                               {"TL_TrackerName", "Organic"},
                                                               {"TL_UID", sdk.GetAdid()},
                                                               {"TL_Campaign", "NULL_CAMPAIGN"}};
  // Guards the begin() + 4 below, which would run past the end of a shorter list. Only the first
  // four properties are compared, in order; others may follow.
  ASSERT_GE(userProperties.size(), 4u);
  EXPECT_EQ(std::vector(userProperties.begin(), userProperties.begin() + 4), expected);
}

TEST_F(AttributionFixture, FirstRunWithoutConsentSendsZeroThenOneWhenAccepted) {
  StartAttribution();
  EXPECT_EQ(ConsentStatuses(), std::vector<std::string>{"0"});
  EXPECT_TRUE(UserData::HasKey("USER_CONSENT"));
  // The default passed here is true, so a false result can only come from a stored value. Together
  // with HasKey it shows that the missing consent was written down.
  EXPECT_FALSE(UserData::Load<bool>("USER_CONSENT", true));
  GiveConsent();
  QuillopSDK::SendSDKEvent(QuillopEvent::CONSENT::ACCEPTED);  // a second raise sends nothing more
  EXPECT_EQ(ConsentStatuses(), (std::vector<std::string>{"0", "1"}));
}

TEST_F(AttributionFixture, ALaterRunWithConsentStoredSendsNoConsentStatus) {
  // Stored before the start, so that the start already finds consent; then neither the start nor
  // the later acceptance sends a status.
  UserData::Save("USER_CONSENT", true);
  StartAttribution();
  GiveConsent();
  EXPECT_TRUE(ConsentStatuses().empty());
}

TEST_F(AttributionFixture, EventsByTokenCarryTheirParametersRevenueAndIds) {
  StartAttribution();
  auto& sdk = ps::AttributionSdk::Instance();
  // The start itself can send events, such as the consent status "0", so the two events of this
  // test are found relative to this count.
  const std::size_t before = sdk.events().size();
  QuillopAdjust::TrackEvent("tok123", SdkDictionary{{"level", 4}, {"name", "Aa"}});
  AppTrackingEvent record("rev999");
  record.setRevenue(0.5, "USD");
  record.addCallbackParameter("k", "v");
  record.addPartnerParameter("p", "q");
  record.setTransactionId("t-1");
  // The dictionary is appended after the record's own callback parameters: "k" stays first,
  // "extra" follows, and the boolean true becomes the text "True". Partner parameters are left
  // alone.
  QuillopAdjust::TrackEvent(record, SdkDictionary{{"extra", true}});
  const auto& events = sdk.events();
  ASSERT_EQ(events.size(), before + 2);
  const auto& first = events[before];
  EXPECT_EQ(first.eventToken, "tok123");
  EXPECT_EQ(first.callbackParameters,
            (std::vector<std::pair<std::string, std::string>>{{"level", "4"}, {"name", "Aa"}}));
  // A plain event has no revenue at all, which is different from a revenue of zero.
  EXPECT_FALSE(first.revenue);
  const auto& second = events[before + 1];
  EXPECT_EQ(second.revenue, (std::pair<double, std::string>{0.5, "USD"}));
  EXPECT_EQ(second.callbackParameters,
            (std::vector<std::pair<std::string, std::string>>{{"k", "v"}, {"extra", "True"}}));
  EXPECT_EQ(second.partnerParameters, (std::vector<std::pair<std::string, std::string>>{{"p", "q"}}));
  EXPECT_EQ(second.transactionId, "t-1");
  EXPECT_TRUE(second.callbackId.empty());
}

TEST_F(AttributionFixture, AdRevenueGoesOutWithItsSourceNetworkUnitAndPlacement) {
  StartAttribution();
  QuillopAdImpressionData impression;
  impression.Revenue = 0.012;
  impression.AdNetwork = "net";
  impression.AdUnit = "rewarded_video";
  impression.Placement = "Chest";
  QuillopAdjust::TrackRevenue(impression);
  // An impression without revenue is still sent, as the second entry, but with its amount left
  // empty.
  QuillopAdImpressionData withoutRevenue;
  QuillopAdjust::TrackRevenue(withoutRevenue);
  const auto& revenues = ps::AttributionSdk::Instance().adRevenues();
  ASSERT_EQ(revenues.size(), 2u);
  EXPECT_EQ(revenues[0].source, "ironsource_sdk");
  // The impression names no currency; the wrapper adds "USD" to the amount.
  EXPECT_EQ(revenues[0].revenue, (std::pair<double, std::string>{0.012, "USD"}));
  EXPECT_EQ(revenues[0].network, "net");
  EXPECT_EQ(revenues[0].unit, "rewarded_video");
  EXPECT_EQ(revenues[0].placement, "Chest");
  EXPECT_FALSE(revenues[1].revenue);
}

TEST_F(AttributionFixture, AnAllZeroAdvertisingIdIsNotGatherable) {
  StartAttribution();
  struct Case {
    std::string id;
    bool gatherable;
  };
  for (const Case& c : {Case{"3b8e2f4a-6c1d-4e9b-a7f0-5d2c8b1e6a94", true},
                        Case{ps::AttributionSdk::kZeroAdvertisingId, false}, Case{"", false}}) {
    ps::AttributionSdk::Instance().SetAdvertisingId(c.id);
    // Starts empty in each round, so a callback that does not come fails the comparison even where
    // false is expected. The lambda holds a reference to it, so the frames that bring the answer
    // run within the same round.
    std::optional<bool> answer;
    QuillopAdjust::RetrieveIfInformationIsGatherable([&answer](bool g) { answer = g; });
    Frames(2);
    EXPECT_EQ(answer, c.gatherable) << c.id;
  }
}

TEST_F(AttributionFixture, AFailedEventIsLoggedAndReportedToAnalytics) {
  ExpectErrors();
  StartAttribution();
  // Set after the start, so that the one failure is not used up by an event that the start sends.
  ps::AttributionSdk::Instance().FailNextEvents(1);
  QuillopAdjust::TrackEvent("tokbad", SdkDictionary::object());
  Frames(3);
  EXPECT_TRUE(log.ContainsError("[QuillopAdjust] OnEventFailure: AdID"));
  auto it = std::find_if(analyticsData.begin(), analyticsData.end(),
                         [](const AnalyticEventData& d) { return d.eventName == "QuillopAdjust.OnEventFailure"; });
  // Stops the test before the iterator is dereferenced when no such event was recorded.
  ASSERT_NE(it, analyticsData.end());
  EXPECT_EQ(it->parameters["EventToken"], "tokbad");
  EXPECT_EQ(it->options["WithGameProgress"], true);
}

}  // namespace
