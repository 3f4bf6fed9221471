// The lifetime-value conversion ladder: the snap onto the ladder, the steps sent in order once
// per install to the app platform only, however many one revenue passes.
#include <gtest/gtest.h>

#include "sdk/services/apptracking/ConversionLadder.h"
#include "tests/sdk/services/AdTrackingFixture.h"

namespace servicestest {
namespace {

using sdk::ConversionLadder;

// The sum is rounded to thousandths first, halves going to the even neighbour (12.5 to 12, 13.5 to
// 14), and then snapped down. So 0.0999 becomes 100 before the snap, while 0.107 becomes 107 and
// falls to 105.
TEST(ConversionLadderSnap, SnapsDownOntoTheLadderFromTheSumInThousandths) {
  const std::pair<double, std::int64_t> cases[] = {{0.05, 50},   {0.051, 50},   {0.0999, 100}, {0.1, 100}, {0.103, 100},
                                                   {0.107, 105}, {0.6, 600},    {0.6049, 600}, {1.234, 1230},
                                                   {0.0, 0},     {0.0125, 12},  {0.0135, 14}};
  for (const auto& [sum, snapped] : cases) {
    const auto thousandths = ConversionLadder::ToThousandths(sum);
    ASSERT_TRUE(thousandths.has_value()) << sum;
    EXPECT_EQ(ConversionLadder::Snap(*thousandths), snapped) << sum;
  }
  // The whole part, an "f" and the remainder padded to three digits: 1230 gives "1f230".
  EXPECT_EQ(ConversionLadder::Suffix(50), "0f050");
  EXPECT_EQ(ConversionLadder::Suffix(1230), "1f230");
  EXPECT_FALSE(ConversionLadder::ToThousandths(std::numeric_limits<double>::infinity()).has_value());
  EXPECT_FALSE(ConversionLadder::ToThousandths(std::nan("")).has_value());
}

class ConversionLadderSteps : public AdTrackingFixture {
 protected:
  // Builds the expected names for both ends inclusive. The distance to the next step depends on
  // the current one, so "from" must itself be a step.
  static std::vector<std::string> Steps(std::int64_t from, std::int64_t to) {
    std::vector<std::string> out;
    for (std::int64_t a = from; a <= to; a += ConversionLadder::Step(a)) out.push_back("TL_conv_est_" + ConversionLadder::Suffix(a));
    return out;
  }
};

TEST_F(ConversionLadderSteps, ARewardedStartFromNothingSendsEveryStepUpToItsSnappedSumToTheAppPlatformOnly) {
  beforeBootstrap = [] { Mediation().SetAdInfo(ps::AdFormat::RewardedVideo, DefaultAdInfo("rewarded_video", 0.0123)); };
  StartReady();
  sdk::QuillopSDK::ShowRewardedAd("Chest");
  Advance(3);
  const auto sent = DeliveredNames("TL_conv_est_");
  // 0.0123 snaps to 12, and the steps there are one apart: 0 to 12 makes 13 events, the zero step
  // included.
  ASSERT_EQ(sent.size(), 13u);
  EXPECT_EQ(sent.front(), "TL_conv_est_0f000");
  EXPECT_EQ(sent, Steps(0, 12));
  for (const auto& e : Analytics("TL_conv_est_0f000")) {
    EXPECT_TRUE(e.parameters.is_null());
    EXPECT_EQ(e.options, (sdk::SdkDictionary{{"SelectedPlatforms", sdk::SdkDictionary::array({"FIREBASE"})}}));
  }
  for (const auto& name : DesignEventNames()) EXPECT_FALSE(name.starts_with("TL_conv_est_")) << name;
  // The stored value is the snapped sum 0.012, not the revenue of 0.0123.
  EXPECT_EQ(sdk::UserData::Load<double>("_lastSentEstLTV", -1.0), 0.012);
}

TEST_F(ConversionLadderSteps, OneRevenuePassingManyStepsSendsEachOnceInOrderAndARestartSendsNoneAgain) {
  beforeBootstrap = [] { Mediation().SetAdInfo(ps::AdFormat::RewardedVideo, DefaultAdInfo("rewarded_video", 0.049)); };
  StartReady();
  sdk::QuillopSDK::ShowRewardedAd("Chest");
  Advance(3);
  EXPECT_EQ(DeliveredNames("TL_conv_est_"), Steps(0, 49));

  // The total carries over the restart: 0.049 and 0.071 make 0.120, so only the steps from 50 to
  // 120 remain.
  beforeBootstrap = [] { Mediation().SetAdInfo(ps::AdFormat::RewardedVideo, DefaultAdInfo("rewarded_video", 0.071)); };
  NewRun();
  Advance(31);
  EXPECT_TRUE(DeliveredNames("TL_conv_est_").empty()) << "the steps sent stay sent";
  sdk::QuillopSDK::ShowRewardedAd("Chest");
  Advance(3);
  const auto sent = DeliveredNames("TL_conv_est_");
  // 50 to 98 in twos gives 25 steps, and 100 to 120 in fives gives 5 more.
  ASSERT_EQ(sent.size(), 30u);
  EXPECT_EQ(sent.front(), "TL_conv_est_0f050");
  EXPECT_EQ(sent[1], "TL_conv_est_0f052");
  EXPECT_EQ(sent.back(), "TL_conv_est_0f120");
  EXPECT_EQ(sent, Steps(50, 120));
}

}  // namespace
}  // namespace servicestest
