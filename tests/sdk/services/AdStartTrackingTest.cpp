// Advertisement starts through the real mediation and attribution stand-ins: the format's
// attribution event, its analytics event, the lifetime-value estimate and start count as user
// properties and stored values, the show order per run and one impression report per paid
// impression; the banner's revenue and start.
#include <gtest/gtest.h>

#include "sdk/core/data/GlobalData.h"
#include "sdk/core/utilities/InvariantNumbers.h"
#include "tests/sdk/services/AdTrackingFixture.h"

namespace servicestest {
namespace {

using sdk::QuillopAdType;
using sdk::UserData;
using E = sdk::QuillopEvent;

class AdStartTracking : public AdTrackingFixture {
 protected:
  // Counts the impressions of one format by their ad_format parameter, because interstitials,
  // videos and banners share the same event name.
  static std::size_t Impressions(const std::string& format) {
    std::size_t n = 0;
    for (const auto& e : Delivered("ad_impression"))
      for (const auto& p : e.parameters)
        if (p.name == "ad_format" && p.value == ps::AnalyticsValue(format)) ++n;
    return n;
  }
  void ShowInterstitialAndClose() {
    sdk::QuillopSDK::ShowInterstitialAd("LevelStart");
    // Lets the ad run to its close; the next interstitial gap counts from there.
    Advance(3);
  }
};

TEST_F(AdStartTracking, AnInterstitialStartSendsItsTokenEventAnalyticsEventPropertiesAndOneImpression) {
  beforeBootstrap = [] { Mediation().SetAdInfo(ps::AdFormat::Interstitial, DefaultAdInfo("interstitial", 0.0123)); };
  StartReady();
  ShowInterstitialAndClose();

  const auto events = TokenEvents(kIntToken);
  ASSERT_EQ(events.size(), 1u);
  const auto& event = events[0];
  EXPECT_EQ(CallbackKeys(event),
            (std::vector<std::string>{"ShowOrder", "med", "auctionId", "adUnit", "country", "ab", "segmentName",
                                      "adNetwork", "instanceName", "instanceId", "precision", "encryptedCPM",
                                      "impSource", "is_user_id", "adjust_ad_id", "revenue", "lifetimeRevenue",
                                      "UserLTV", "LevelIndex", "LevelTag", "TriggerAction", "PrevOppLevelIndex"}));
  EXPECT_EQ(Callback(event, "ShowOrder"), "1");
  EXPECT_EQ(Callback(event, "med"), "ironSrc");
  EXPECT_EQ(Callback(event, "adUnit"), "interstitial");
  EXPECT_EQ(Callback(event, "impSource"), "LevelStart");
  EXPECT_EQ(Callback(event, "is_user_id"), UserData::Load<std::string>("USER_APP_WISE_UID", "?"));
  EXPECT_EQ(Callback(event, "adjust_ad_id"), Attribution().GetAdid());
  // The attribution event writes money with six fixed decimals, while the user property below uses
  // the shortest text, 0.0123.
  EXPECT_EQ(Callback(event, "revenue"), "0.012300");
  EXPECT_EQ(Callback(event, "UserLTV"), "0.012300") << "the sum includes this start";
  EXPECT_EQ(Callback(event, "LevelIndex"), "3");
  EXPECT_EQ(Callback(event, "LevelTag"), "Ca");

  const auto started = Analytics("AD_INT_START_IronSource");
  ASSERT_EQ(started.size(), 1u);
  std::vector<std::string> keys;
  for (const auto& [k, v] : started[0].parameters.items()) keys.push_back(k);
  // This event has fewer entries than the attribution event: it carries no revenue, no estimate
  // and no auction id. The progress is not among its parameters either; the option asks for it,
  // and it appears in the delivered event.
  EXPECT_EQ(keys, (std::vector<std::string>{"ShowOrder", "adUnit", "country", "ab", "segmentName", "adNetwork",
                                            "instanceName", "instanceId", "impSource", "is_user_id", "adjust_ad_id"}));
  EXPECT_EQ(started[0].options, (sdk::SdkDictionary{{"WithGameProgress", true}}));
  const auto delivered = Delivered("AD_INT_START_IronSource");
  ASSERT_EQ(delivered.size(), 1u);
  bool hasLevel = false;
  for (const auto& p : delivered[0].parameters) hasLevel |= p.name == "LevelIndex";
  EXPECT_TRUE(hasLevel) << "with the game progress";

  EXPECT_EQ(Property("TL_estLTV_INT"), "0.0123");
  EXPECT_EQ(Property("TL_count_INT"), "1");
  EXPECT_EQ(UserData::Load<double>("TL_estLTV_INT", 0.0), 0.0123);
  EXPECT_EQ(UserData::Load<int>("TL_count_INT", 0), 1);
  // The total over all formats equals the interstitial estimate because the fixture's banner loads
  // without revenue.
  EXPECT_EQ(UserData::Load<double>("TL_estLTV_ALL", 0.0), 0.0123);
  EXPECT_EQ(Delivered("ad_impression").size(), 1u);
  EXPECT_EQ(Delivered("custom_ad_impression").size(), 1u);
  EXPECT_EQ(Impressions("INTERSTITIAL"), 1u);
}

TEST_F(AdStartTracking, TheShowOrderCountsStartsOfThisRunWhileTheStoredCountGoesOn) {
  StartReady();
  ShowInterstitialAndClose();
  Advance(31);  // the gap after the close
  ShowInterstitialAndClose();
  auto events = TokenEvents(kIntToken);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(Callback(events[1], "ShowOrder"), "2");
  EXPECT_EQ(Property("TL_count_INT"), "2");

  NewRun();
  // NewRun calls Start, not StartReady, so the first gap of the new run has to be waited out here.
  Advance(31);
  ShowInterstitialAndClose();
  events = TokenEvents(kIntToken);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(Callback(events[0], "ShowOrder"), "1") << "a new run counts from 1";
  EXPECT_EQ(Property("TL_count_INT"), "3") << "the stored count goes on";
  // Written as a sum so that it rounds as the stored value does, which grows by one addition per
  // start.
  EXPECT_EQ(UserData::Load<double>("TL_estLTV_INT", 0.0), 0.008 + 0.008 + 0.008);
}

// Revenue 0.0123, then 0, then -0.5, then none: the estimate never falls, a start without
// revenue adds nothing and reports no impression; every start counts.
TEST_F(AdStartTracking, TheEstimateNeverFallsAndAStartWithoutRevenueReportsNoImpression) {
  struct Format {
    std::string_view event;
    QuillopAdType type;
    const char* estimate;
    const char* count;
    const char* token;
    const char* adFormat;
  };
  const Format formats[] = {
      {E::InternalAnalytic::OnAdIntStart, QuillopAdType::INTERSTITIAL, "TL_estLTV_INT", "TL_count_INT", kIntToken,
       "INTERSTITIAL"},
      {E::InternalAnalytic::OnAdRewStart, QuillopAdType::REWARDED, "TL_estLTV_RV", "TL_count_RV", kRewToken,
       "REWARDED"},
  };
  // The expected state after a start with this revenue; the impressions are a running total.
  struct Row {
    std::optional<double> revenue;
    double estimate;
    std::size_t impressions;
  };
  // A revenue of 0 or -0.5 is still a reported revenue, so the impressions go from 1 to 2 to 3
  // while the estimate stays at 0.0123. With no revenue the impressions stay at 3, yet the start
  // count reaches 4.
  const Row rows[] = {{0.0123, 0.0123, 1}, {0.0, 0.0123, 2}, {-0.5, 0.0123, 3}, {std::nullopt, 0.0123, 3}};
  StartReady();
  for (const auto& format : formats) {
    int count = 0;
    for (const auto& row : rows) {
      // Raising the event directly allows revenues to vary from start to start without loading ads
      // or waiting for a gap.
      RaiseStart(format.event, format.type, row.revenue);
      ++count;
      EXPECT_EQ(UserData::Load<double>(format.estimate, 0.0), row.estimate) << format.estimate;
      EXPECT_EQ(UserData::Load<int>(format.count, 0), count) << format.count;
      EXPECT_EQ(Impressions(format.adFormat), row.impressions) << format.adFormat;
      const auto events = TokenEvents(format.token);
      ASSERT_EQ(events.size(), static_cast<std::size_t>(count));
      // The revenue entry is present for 0 and for negative values; it is missing only when the
      // start had no revenue.
      EXPECT_EQ(Callback(events.back(), "revenue").has_value(), row.revenue.has_value());
    }
  }
}

TEST_F(AdStartTracking, ARewardedStartCarriesItsOwnTokenOrderAndEstimate) {
  beforeBootstrap = [] { Mediation().SetAdInfo(ps::AdFormat::RewardedVideo, DefaultAdInfo("rewarded_video", 0.0123)); };
  StartReady();
  sdk::QuillopSDK::ShowRewardedAd("Chest");
  Advance(3);
  const auto events = TokenEvents(kRewToken);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(Callback(events[0], "ShowOrder"), "1");
  EXPECT_EQ(Callback(events[0], "impSource"), "Chest");
  EXPECT_EQ(Callback(events[0], "revenue"), "0.012300");
  EXPECT_EQ(Analytics("AD_REW_START_IronSource").size(), 1u);
  EXPECT_EQ(Property("TL_estLTV_RV"), "0.0123");
  EXPECT_EQ(Property("TL_count_RV"), "1");
  EXPECT_EQ(Impressions("REWARDED"), 1u);
  // A video start must not be reported under the interstitial token.
  EXPECT_TRUE(TokenEvents(kIntToken).empty());
}

TEST_F(AdStartTracking, EachPaidBannerLoadGrowsItsEstimateAndStartsOnceWithOneImpressionReport) {
  // Must be set before StartReady, since Start otherwise removes the revenue from the banner.
  bannerRevenue = true;  // 0.0004 a load
  StartReady();
  // The shortest text that reads back as the same double.
  EXPECT_EQ(sdk::utilities::InvariantNumbers::ParseDouble(Property("TL_estLTV_Banner").value_or("")), 0.0004);
  sdk::QuillopSDK::DisableBanner();
  sdk::QuillopSDK::EnableBanner();  // a second load
  Advance(2);
  // Two loads of 0.0004 each; the attribution events show the running total after each one,
  // 0.000400 and then 0.000800.
  EXPECT_EQ(UserData::Load<double>("TL_estLTV_Banner", 0.0), 0.0004 + 0.0004);
  const auto events = TokenEvents(kBannerToken);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_FALSE(Callback(events[0], "ShowOrder").has_value()) << "a banner has no show order";
  EXPECT_EQ(Callback(events[0], "revenue"), "0.000400");
  EXPECT_EQ(Callback(events[0], "UserLTV"), "0.000400");
  EXPECT_EQ(Callback(events[1], "UserLTV"), "0.000800");
  EXPECT_EQ(Analytics("AD_BANNER_START_IronSource").size(), 2u);
  EXPECT_EQ(Delivered("ad_impression").size(), 2u) << "once per banner impression";
  EXPECT_EQ(Delivered("custom_ad_impression").size(), 2u);
  EXPECT_EQ(Impressions("BANNER"), 2u);
  // Banner starts leave the start counts and the show order of the other formats untouched.
  EXPECT_FALSE(UserData::HasKey("TL_count_INT"));
  EXPECT_FALSE(UserData::HasKey("TL_count_RV"));
  EXPECT_EQ(sdk::UserSessionData::GetUserSessionValue<int>("INT_SHOW_COUNT", 0), 0);
}

// A failed dependency check leaves the user properties queued for good: the estimates and
// counts are stored all the same, and the next run goes on from them.
TEST_F(AdStartTracking, WithAFailedDependencyCheckTheEstimateAndCountAreStoredAndGoOnNextRun) {
  ExpectErrors();
  // Both settings must be in place before the bootstrap. The missing dependency blocks the user
  // properties, but not the stored values or the attribution event checked below.
  beforeBootstrap = [] {
    ps::AppPlatform::Instance().SetDependencyStatus(ps::DependencyStatus::UnavailableMissing);
    Mediation().SetAdInfo(ps::AdFormat::RewardedVideo, DefaultAdInfo("rewarded_video", 0.0123));
  };
  StartReady();
  sdk::QuillopSDK::ShowRewardedAd("Chest");
  Advance(3);
  EXPECT_FALSE(Property("TL_estLTV_RV").has_value()) << "the platform never took it";
  EXPECT_EQ(UserData::Load<double>("TL_estLTV_RV", 0.0), 0.0123);
  EXPECT_EQ(UserData::Load<double>("TL_estLTV_ALL", 0.0), 0.0123);
  EXPECT_EQ(UserData::Load<int>("TL_count_RV", 0), 1);
  ASSERT_EQ(TokenEvents(kRewToken).size(), 1u);
  EXPECT_EQ(Callback(TokenEvents(kRewToken)[0], "UserLTV"), "0.012300");

  beforeBootstrap = [] { Mediation().SetAdInfo(ps::AdFormat::RewardedVideo, DefaultAdInfo("rewarded_video", 0.0123)); };
  NewRun();
  Advance(31);
  sdk::QuillopSDK::ShowRewardedAd("Chest");
  Advance(3);
  // The stored count of 1 plus this start gives 2, and the estimate is 0.0123 + 0.0123 = 0.0246,
  // although the first run's properties were not delivered.
  EXPECT_EQ(Property("TL_count_RV"), "2");
  EXPECT_EQ(Property("TL_estLTV_RV"), "0.0246");
}

}  // namespace
}  // namespace servicestest
