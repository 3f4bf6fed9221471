// What the tracking hub forwards: the mediation's error events, impression revenue, the
// SDK's custom and purchase attribution events, whether the advertising id can be gathered,
// and the social platform's revenue events when their token is set.
#include <gtest/gtest.h>

#include "tests/sdk/services/AdTrackingFixture.h"

namespace servicestest {
namespace {

// It adds nothing to the shared fixture and only gives these tests their own suite. Each test sets
// the fixture's fields first, starts the SDK, lets simulated time pass and then reads what reached
// analytics or attribution.
class AppTrackingForwarding : public AdTrackingFixture {};

TEST_F(AppTrackingForwarding, AMediationErrorIsSentAsThatAnalyticsEventWithoutOptions) {
  // Assigned before the start, so that the failure is waiting when the first interstitial is
  // loaded.
  beforeBootstrap = [] { Mediation().FailNextLoads(ps::AdFormat::Interstitial, 509); };
  StartReady();
  const auto errors = Analytics("AD_INT_REQ_ERROR");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].parameters["code"], 509);
  // The same number is sent under both keys.
  EXPECT_EQ(errors[0].parameters["error_code"], 509);
  // Null options mean that no platform is selected, so the event goes to all of them.
  EXPECT_TRUE(errors[0].options.is_null());
  EXPECT_EQ(Delivered("AD_INT_REQ_ERROR").size(), 1u);
}

TEST_F(AppTrackingForwarding, EveryImpressionBecomesAttributionAdRevenue) {
  // Must be set before the start; the banner then supplies the first of the two revenues.
  bannerRevenue = true;
  StartReady();
  sdk::QuillopSDK::ShowInterstitialAd("LevelStart");
  Advance(3);
  const auto& revenues = Attribution().adRevenues();
  // The size is asserted because the entries are read by index, the banner's at 0 and the
  // interstitial's at 1.
  ASSERT_EQ(revenues.size(), 2u) << "the banner's and the interstitial's";
  const auto& shown = revenues[1];
  EXPECT_EQ(shown.source, "ironsource_sdk");
  ASSERT_TRUE(shown.revenue.has_value());
  EXPECT_EQ(shown.revenue->first, 0.008);
  EXPECT_EQ(shown.revenue->second, "USD");
  EXPECT_EQ(shown.network, "simnetwork");
  EXPECT_EQ(shown.unit, "interstitial");
  EXPECT_EQ(shown.placement, "LevelStart");
  EXPECT_EQ(revenues[0].placement, "DefaultBanner");
}

TEST_F(AppTrackingForwarding, TheRemoteConfigurationEventReachesAttribution) {
  StartReady();
  const auto events = TokenEvents(kRemoteConfigToken);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(CallbackKeys(events[0]), (std::vector<std::string>{"CT", "AV"}));
  EXPECT_EQ(Callback(events[0], "CT"), "Failed") << "no configuration id was fetched";
}

// The caller's entries come first and the missing progress entries follow. "LevelTag" exists
// already, so it keeps both its place and its value "mine". Numbers become text, as 5 becomes "5".
TEST_F(AppTrackingForwarding, ACustomEventWithGameProgressGainsTheProgressEntriesWithoutReplacingItsOwn) {
  StartReady();
  sdk::QuillopSDK::SendAppTrackingEvent("cus001", sdk::SdkDictionary{{"a", "b"}, {"LevelTag", "mine"}, {"n", 5}},
                                        sdk::SdkDictionary{{"WithGameProgress", true}});
  sdk::QuillopSDK::SendAppTrackingEvent("cus002", sdk::SdkDictionary{{"a", "b"}});
  const auto with = TokenEvents("cus001");
  ASSERT_EQ(with.size(), 1u);
  EXPECT_EQ(CallbackKeys(with[0]),
            (std::vector<std::string>{"a", "LevelTag", "n", "LevelIndex", "TriggerAction", "PrevOppLevelIndex"}));
  EXPECT_EQ(Callback(with[0], "LevelTag"), "mine");
  EXPECT_EQ(Callback(with[0], "n"), "5");
  EXPECT_EQ(Callback(with[0], "LevelIndex"), "3");
  // Without the option the event carries nothing but its own entry.
  EXPECT_EQ(CallbackKeys(TokenEvents("cus002")[0]), std::vector<std::string>{"a"});
}

// Amount and currency travel together as the revenue, the transaction id has its own field, and
// only the dictionary becomes callback parameters.
TEST_F(AppTrackingForwarding, APurchaseCarriesRevenueCurrencyAndTransaction) {
  StartReady();
  sdk::QuillopSDK::SendIAPTrackingEvent("buy001", "tx-42", 1.99, "EUR", sdk::SdkDictionary{{"item", "sword"}});
  const auto events = TokenEvents("buy001");
  ASSERT_EQ(events.size(), 1u);
  ASSERT_TRUE(events[0].revenue.has_value());
  EXPECT_EQ(events[0].revenue->first, 1.99);
  EXPECT_EQ(events[0].revenue->second, "EUR");
  EXPECT_EQ(events[0].transactionId, "tx-42");
  EXPECT_EQ(Callback(events[0], "item"), "sword");
}

TEST_F(AppTrackingForwarding, TheAdvertisingIdCanBeGatheredUnlessItIsEmptyOrAllZeros) {
  // No value leaves the device's own id in place and gives "1"; an empty id and the all-zero id
  // both give "0".
  const std::pair<std::optional<std::string>, const char*> cases[] = {
      {std::nullopt, "1"}, {std::string(), "0"}, {std::string(ps::AttributionSdk::kZeroAdvertisingId), "0"}};
  bool first = true;
  for (const auto& [id, gatherable] : cases) {
    // The id is captured by value, because the hook is stored in the fixture and outlives the loop
    // variable.
    beforeBootstrap = [id] {
      if (id) Attribution().SetAdvertisingId(*id);
    };
    if (first)
      StartReady();
    else {
      // Later cases need a new run so that the hook is applied and the id is looked at again.
      NewRun();
      Advance(31);
    }
    first = false;
    EXPECT_EQ(Property("TL_CGI"), gatherable) << id.value_or("(the device's)");
    // The answer is stored in the SDK's user data as well as sent as a property.
    EXPECT_EQ(sdk::UserData::Load<std::string>("TL_CGI", "?"), gatherable);
  }
}

// The first pass has a token and expects two revenue events; the second has an empty one and
// expects none. The token is set before each run starts.
TEST_F(AppTrackingForwarding, WithTheSocialPlatformTokenPaidInterstitialStartsAndBannersSendItsRevenueEvent) {
  for (const std::string token : {"soc001", ""}) {
    socialPlatformToken = token;
    bannerRevenue = true;
    if (token.empty())
      NewRun();
    else
      Start();
    Advance(31);
    sdk::QuillopSDK::ShowInterstitialAd("LevelStart");
    Advance(3);
    if (token.empty()) {
      // There is no token to search by in this pass, so the events are checked for the prefix of
      // the token used before.
      for (const auto& e : Attribution().events()) EXPECT_FALSE(e.eventToken.starts_with("soc"));
      continue;
    }
    const auto events = TokenEvents(token);
    ASSERT_EQ(events.size(), 2u) << "the banner's revenue, then the interstitial's start";
    // The banner's 0.0004 comes first because it earns during the start-up wait, before the
    // interstitial is shown.
    EXPECT_EQ(events[0].revenue, (std::pair<double, std::string>{0.0004, "USD"}));
    EXPECT_EQ(events[1].revenue, (std::pair<double, std::string>{0.008, "USD"}));
    EXPECT_TRUE(events[1].callbackParameters.empty());
  }
}

}  // namespace
}  // namespace servicestest
