// Advertisement opportunities through the real mediation and attribution stand-ins: the
// status of the moment, the "first"/"gap" clock, the ids once mediation and attribution are
// ready, and the same dictionary in the opportunity's attribution and analytics events.
#include <gtest/gtest.h>

#include "sdk/core/utilities/InvariantNumbers.h"
#include "sdk/services/apptracking/QuillopAppTracking.h"
#include "tests/sdk/services/AdTrackingFixture.h"

namespace servicestest {
namespace {

using sdk::UserData;

class AdOpportunityTracking : public AdTrackingFixture {
 protected:
  // The one opportunity of the format: its attribution event and its analytics event agree.
  void ExpectOpportunity(bool rewarded, const std::string& status) {
    const auto events = TokenEvents(rewarded ? kRewOppToken : kIntOppToken);
    const auto sent = Analytics(rewarded ? "AD_REW_OPP" : "AD_INT_OPP");
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Callback(events[0], "status"), status);
    EXPECT_EQ(sent[0].parameters["status"], status);
    std::vector<std::string> keys;
    for (const auto& [k, v] : sent[0].parameters.items()) keys.push_back(k);
    // The comparison covers order as well as content. The key "first" limits this helper to runs
    // in which the format had no earlier start.
    EXPECT_EQ(keys, (std::vector<std::string>{"first", "status", "is_user_id", "adjust_ad_id"}));
    auto tokenKeys = CallbackKeys(events[0]);
    // Only the leading four keys are shared, since the attribution event goes on with the progress
    // entries. A shorter list would be padded with empty texts and fail the comparison.
    tokenKeys.resize(4);
    EXPECT_EQ(tokenKeys, keys) << "the attribution event starts with the same entries";
    EXPECT_EQ(Callback(events[0], "LevelIndex"), "3") << "then the game progress";
    EXPECT_EQ(sent[0].options, (sdk::SdkDictionary{{"WithGameProgress", true}}));
  }
};

struct OpportunityCase {
  const char* name;
  bool rewarded;
  std::function<void()> before;  // before the bootstrap
  double seconds;                // then run this long
  const char* status;
};

void PrintTo(const OpportunityCase& c, std::ostream* os) { *os << c.name; }

// The base fixture is already a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second test base.
class OpportunityStatus : public AdOpportunityTracking, public ::testing::WithParamInterface<OpportunityCase> {};

TEST_P(OpportunityStatus, IsTheStatusOfItsMoment) {
  const auto& c = GetParam();
  beforeBootstrap = c.before;
  Start();
  Advance(c.seconds);
  if (c.rewarded)
    sdk::QuillopSDK::ShowRewardedAd("Chest");
  else
    sdk::QuillopSDK::ShowInterstitialAd("LevelStart");
  ExpectOpportunity(c.rewarded, c.status);
}

const auto kHoldInterstitials = [] { ps::MediationSdk::Instance().HoldLoads(ps::AdFormat::Interstitial, true); };
const auto kHoldVideos = [] { ps::MediationSdk::Instance().HoldLoads(ps::AdFormat::RewardedVideo, true); };

// The interstitial cases sit on either side of the gap, at 3 and 31 seconds. Rewarded ads have no
// such wait, so 3 seconds are enough for "showed". The last argument turns the case names into
// test names, which must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpportunityStatus,
    ::testing::Values(OpportunityCase{"InGapWithOneReady", false, nullptr, 3, "gapNotReached"},
                      OpportunityCase{"ReadyAfterTheGap", false, nullptr, 31, "showed"},
                      OpportunityCase{"NoneReadyAfterTheGap", false, kHoldInterstitials, 31, "notFilled"},
                      OpportunityCase{"VideoReady", true, nullptr, 3, "showed"},
                      OpportunityCase{"NoVideoReady", true, kHoldVideos, 3, "notFilled"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdOpportunityTracking, AnInterstitialRefusedInItsGapWithOneReadyAndTheGapsEndAreSentWithProgress) {
  Start();
  Advance(3);
  sdk::QuillopSDK::ShowInterstitialAd("LevelStart");
  ASSERT_EQ(Analytics("AD_INT_GOPP").size(), 1u);
  EXPECT_EQ(Analytics("AD_INT_GOPP")[0].options, (sdk::SdkDictionary{{"WithGameProgress", true}}));
  EXPECT_TRUE(Analytics("AD_INT_MOPP").empty());
  // 3 + 28 = 31 seconds since the start, past the first gap.
  Advance(28);
  ASSERT_EQ(Analytics("AD_INT_MOPP").size(), 1u) << "the gap ran out";
  EXPECT_EQ(Analytics("AD_INT_MOPP")[0].options, (sdk::SdkDictionary{{"WithGameProgress", true}}));
  EXPECT_EQ(Delivered("AD_INT_MOPP").size(), 1u);
}

TEST_F(AdOpportunityTracking, TheKeyIsFirstUntilAStartOfThatFormatThenGapBothOnTheAttributionClock) {
  StartReady();
  sdk::QuillopSDK::ShowInterstitialAd("LevelStart");
  auto opportunities = Analytics("AD_INT_OPP");
  ASSERT_EQ(opportunities.size(), 1u);
  // No time passes between the show and this reading, so the event must carry the same value,
  // written with two decimals.
  const double clock = sdk::QuillopAppTracking::OpportunityClockSeconds();
  EXPECT_GT(clock, 25.0) << "started when attribution became ready";
  EXPECT_EQ(opportunities[0].parameters["first"], sdk::utilities::InvariantNumbers::ToFixed(clock, 2));
  Advance(3);
  sdk::QuillopSDK::ShowRewardedAd("Chest");
  // The interstitial start above does not count for videos: the key switches for each format
  // separately.
  EXPECT_TRUE(Analytics("AD_REW_OPP")[0].parameters.contains("first")) << "no video started yet";
  Advance(31);
  sdk::QuillopSDK::ShowInterstitialAd("LevelStart");
  opportunities = Analytics("AD_INT_OPP");
  ASSERT_EQ(opportunities.size(), 2u);
  EXPECT_FALSE(opportunities[1].parameters.contains("first"));
  // The value is again the clock's current reading; the key is what changed.
  EXPECT_EQ(opportunities[1].parameters["gap"],
            sdk::utilities::InvariantNumbers::ToFixed(sdk::QuillopAppTracking::OpportunityClockSeconds(), 2));
  EXPECT_EQ(Callback(TokenEvents(kIntOppToken)[1], "gap"), opportunities[1].parameters["gap"].get<std::string>());
}

TEST_F(AdOpportunityTracking, TheIdsAreNotSetUntilMediationAndAttributionAreReadyThenTheStoredOnes) {
  ExpectErrors();  // the readiness queries before mediation has started
  Start();
  // Raised directly and before any Advance, so neither mediation nor attribution is ready yet.
  sdk::QuillopSDK::SendSDKEvent(sdk::QuillopEvent::InternalAnalytic::OnAdIntOpp);
  auto opportunities = Analytics("AD_INT_OPP");
  ASSERT_EQ(opportunities.size(), 1u);
  EXPECT_EQ(opportunities[0].parameters["is_user_id"], "NOT-SET");
  EXPECT_EQ(opportunities[0].parameters["adjust_ad_id"], "NOT-SET");
  EXPECT_EQ(opportunities[0].parameters["first"], "0.00") << "the clock starts with attribution";

  Advance(31);
  sdk::QuillopSDK::ShowInterstitialAd("LevelStart");
  opportunities = Analytics("AD_INT_OPP");
  ASSERT_EQ(opportunities.size(), 2u);
  // The fallback "?" makes a missing stored id fail the check.
  EXPECT_EQ(opportunities[1].parameters["is_user_id"], UserData::Load<std::string>("USER_APP_WISE_UID", "?"));
  EXPECT_EQ(opportunities[1].parameters["adjust_ad_id"], UserData::Load<std::string>("TL_UID", "?"));
  EXPECT_EQ(opportunities[1].parameters["adjust_ad_id"], Attribution().GetAdid());
}

TEST_F(AdOpportunityTracking, WithoutAttributionTheClockStaysAtZeroAndTheAttributionIdUnset) {
  beforeBootstrap = [] { Attribution().HoldAttribution(true); };
  StartReady();
  sdk::QuillopSDK::ShowInterstitialAd("LevelStart");
  const auto opportunities = Analytics("AD_INT_OPP");
  ASSERT_EQ(opportunities.size(), 1u);
  EXPECT_EQ(opportunities[0].parameters["first"], "0.00");
  EXPECT_EQ(opportunities[0].parameters["adjust_ad_id"], "NOT-SET");
  // The mediation id does not wait for attribution, so it is set even while attribution is held
  // back.
  EXPECT_NE(opportunities[0].parameters["is_user_id"], "NOT-SET");
}

}  // namespace
}  // namespace servicestest
