// What the advertisement calls answer before the mediation has started.
#include "tests/sdk/services/ServicesIIFixture.h"

using namespace com::quillop::sdk;
using servicestest::ServicesIIFixture;

namespace {

// Calls the advertisement functions while no mediation exists and checks that each caller still
// gets an answer it can go on with. Shows close at once, a rewarded request ends without a reward,
// and queries return false and log which call came too early. The last test goes on to start the
// mediation, to prove that switches set beforehand are kept.
class BeforeMediationStartup : public ServicesIIFixture {};

TEST_F(BeforeMediationStartup, AnInterstitialShowClosesAtOnceWithAnEmptyText) {
  QuillopSDK::ShowInterstitialAd();
  QuillopSDK::ShowInterstitialAdGapless("NoTouch");
  ASSERT_EQ(hiddenPayloads.size(), 2u);
  for (const auto& p : hiddenPayloads) EXPECT_TRUE(IsEmptyTextPayload(p));
  // The requests are answered on the spot and nothing is passed on to the mediation.
  EXPECT_TRUE(Mediation().calls().Texts().empty());
}

TEST_F(BeforeMediationStartup, ARewardedRequestLogsAndEndsNotRewarded) {
  ExpectErrors();
  QuillopSDK::ShowRewardedAd("X");
  // The result arrives inside the call, as no frame has run since.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].placement, "X");
  EXPECT_FALSE(results[0].rewarded);
  EXPECT_TRUE(log.ContainsError("Called Before SDK Initialization : ShowRewardedAd : X"));
}

TEST_F(BeforeMediationStartup, QueriesAnswerFalseAndLogWhichCallCameEarly) {
  ExpectErrors();
  struct Case {
    std::function<bool()> query;
    const char* line;
  };
  const Case cases[] = {
      {[] { return QuillopSDK::IsInterstitialAdReady(); }, "Called Before SDK Initialization : IsInterstitialAdReady"},
      {[] { return QuillopSDK::IsRewardedAdReady(); }, "Called Before SDK Initialization : IsRewardedAdReady"},
      {[] { return QuillopSDK::IsInterstitialInGap(); }, "Called Before SDK Initialization : IsInterstitialInGap"},
  };
  // The expected log line doubles as the failure text, so a failing case names its query.
  for (const auto& c : cases) {
    EXPECT_FALSE(c.query()) << c.line;
    EXPECT_TRUE(log.ContainsError(c.line)) << c.line;
  }
  QuillopSDK::ShowBanner();
  QuillopSDK::HideBanner();
  EXPECT_TRUE(log.ContainsError("Called Before SDK Initialization : ShowBanner"));
  EXPECT_TRUE(log.ContainsError("Called Before SDK Initialization : HideBanner"));
  // A height of -1 is the answer before start-up, whichever flag is passed.
  EXPECT_EQ(QuillopSDK::GetBannerHeight(true), -1.0f);
  EXPECT_EQ(QuillopSDK::GetBannerHeight(false), -1.0f);
  // The placeholder lines carry no SDK prefix.
  EXPECT_FALSE(log.Contains("[QuillopSDK]"));
}

TEST_F(BeforeMediationStartup, TheSwitchesWorkAndInterstitialsSwitchedOffStayOffAfterStartUp) {
  EXPECT_FALSE(QuillopSDK::AreInterstitialAdsDisabled());
  QuillopSDK::DisableInterstitial();
  QuillopSDK::DisableBanner();
  EXPECT_TRUE(QuillopSDK::AreInterstitialAdsDisabled());
  EXPECT_TRUE(QuillopSDK::AreBannerAdsDisabled());
  StartMediation();
  // 40 s are longer than the default gap of 30 s, so neither start-up nor the end of the gap has
  // requested a load.
  Advance(40);
  EXPECT_FALSE(Mediation().calls().Contains("LoadInterstitial"));
  EXPECT_FALSE(Mediation().calls().Contains("LoadBanner"));
  // The real show function is bound by now and still closes at once, because the early switch
  // holds.
  QuillopSDK::ShowInterstitialAd();
  ASSERT_EQ(hiddenPayloads.size(), 1u);
  EXPECT_TRUE(IsEmptyTextPayload(hiddenPayloads[0]));
  EXPECT_EQ(CountAnalytics("AD_INT_LOAD_REQUESTED"), 0u);
  // Switched on again: an interstitial loads.
  QuillopSDK::EnableInterstitial();
  // The load is requested inside EnableInterstitial itself; no frame runs in between.
  EXPECT_TRUE(Mediation().calls().Contains("LoadInterstitial"));
}

}  // namespace
