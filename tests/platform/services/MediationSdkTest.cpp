// The mediation stand-in: default timing, callbacks with their records, scripted failures
// and shows, rewarded loading modes, the banner, and the recorded call order.
#include <gtest/gtest.h>

#include "platform/services/mediation/MediationSdk.h"
#include "tests/platform/services/StandInFixture.h"

using namespace platform::services;

namespace {

// Drives the mediation singleton through loads, shows, banner calls and scripted failures, and
// checks the order of its callbacks. SetUp subscribes to the events of every format and turns each
// callback into a short journal entry, so one string comparison covers both what came and in which
// order. Tests make a call, then use Advance or Frames to let it take effect, since callbacks run
// in frames and not inside the call. Scripts and holds must be set before the load or show they
// are meant for. The last test needs no SDK and checks only how an ad record is turned into JSON
// and back.
class MediationSdkTest : public standins_test::StandInFixture {
 protected:
  MediationSdk& sdk = MediationSdk::Instance();

  void SetUp() override {
    StandInFixture::SetUp();
    auto& i = sdk.Interstitial;
    i.OnAdReady.Subscribe([this](const MediationAdInfo& a) { journal.Add("int ready " + a.auctionId); });
    i.OnAdLoadFailed.Subscribe([this](const MediationError& e) { journal.Add("int load failed " + std::to_string(e.code)); });
    i.OnAdOpened.Subscribe([this](const MediationAdInfo&) { journal.Add("int opened"); });
    i.OnAdShowSucceeded.Subscribe([this](const MediationAdInfo&) { journal.Add("int show succeeded"); });
    i.OnAdShowFailed.Subscribe(
        [this](const MediationError& e, const MediationAdInfo&) { journal.Add("int show failed " + std::to_string(e.code)); });
    i.OnAdClicked.Subscribe([this](const MediationAdInfo&) { journal.Add("int clicked"); });
    i.OnAdClosed.Subscribe([this](const MediationAdInfo&) { journal.Add("int closed"); });
    auto& r = sdk.Rewarded;
    r.OnAdReady.Subscribe([this](const MediationAdInfo&) { journal.Add("rew ready"); });
    // Under automatic loading the journal shows this entry and no "rew ready", so the two events
    // have separate texts.
    r.OnAdAvailable.Subscribe([this](const MediationAdInfo&) { journal.Add("rew available"); });
    r.OnAdUnavailable.Subscribe([this] { journal.Add("rew unavailable"); });
    r.OnAdLoadFailed.Subscribe([this](const MediationError& e) { journal.Add("rew load failed " + std::to_string(e.code)); });
    r.OnAdOpened.Subscribe([this](const MediationAdInfo&) { journal.Add("rew opened"); });
    r.OnAdRewarded.Subscribe([this](const MediationPlacement& p, const MediationAdInfo&) {
      journal.Add("rew rewarded " + p.placementName + " " + p.rewardName + " " + std::to_string(p.rewardAmount));
    });
    r.OnAdClicked.Subscribe([this](const MediationPlacement& p, const MediationAdInfo&) { journal.Add("rew clicked " + p.placementName); });
    r.OnAdShowFailed.Subscribe(
        [this](const MediationError& e, const MediationAdInfo&) { journal.Add("rew show failed " + std::to_string(e.code)); });
    r.OnAdClosed.Subscribe([this](const MediationAdInfo&) { journal.Add("rew closed"); });
    sdk.Banner.OnAdLoaded.Subscribe([this](const MediationAdInfo&) { journal.Add("banner loaded"); });
    sdk.Banner.OnAdLoadFailed.Subscribe([this](const MediationError& e) { journal.Add("banner load failed " + std::to_string(e.code)); });
    sdk.Banner.OnAdClicked.Subscribe([this](const MediationAdInfo&) { journal.Add("banner clicked"); });
    sdk.OnImpressionDataReady.Subscribe([this](const MediationImpressionData& d) { journal.Add("impression " + d.placement); });
    sdk.OnSdkInitializationCompleted.Subscribe([this] { journal.Add("initialized"); });
  }

  // Waits just past the one-second load, then clears the journal so that a test sees only what its
  // show causes. A failed ASSERT returns from this helper alone; the calling test still runs on.
  void LoadedInterstitial() {
    sdk.LoadInterstitial();
    Advance(1.05);
    ASSERT_TRUE(sdk.IsInterstitialReady());
    journal.Clear();
  }
  void LoadedRewarded() {
    // Manual mode makes the explicit load below the one that fills the slot.
    sdk.SetManualLoadRewardedVideo(true);
    sdk.LoadRewardedVideo();
    Advance(1.05);
    ASSERT_TRUE(sdk.IsRewardedVideoAvailable());
    journal.Clear();
  }
};

TEST_F(MediationSdkTest, InterstitialLoadsAfterOneSecondOfRealTimeAndShowsForTwoSeconds) {
  sdk.Init("0123abcde", {AdFormat::RewardedVideo, AdFormat::Interstitial, AdFormat::Banner});
  // Set before the frame that completes the init. With automatic loading a rewarded video would
  // load as well and add its own entry to the journal.
  sdk.SetManualLoadRewardedVideo(true);
  Frames(1);
  EXPECT_TRUE(sdk.initialized());
  sdk.LoadInterstitial();
  // 0.95 s is still short of the one-second load; the next 0.1 s makes 1.05 s and passes it.
  Advance(0.95);
  EXPECT_FALSE(sdk.IsInterstitialReady());
  Advance(0.1);
  EXPECT_TRUE(sdk.IsInterstitialReady());
  EXPECT_EQ(journal.Joined(), "initialized, int ready auction-1");

  journal.Clear();
  sdk.ShowInterstitial("LevelEnd");
  EXPECT_FALSE(sdk.IsInterstitialReady());  // used up by the show
  Frames(1);
  EXPECT_EQ(journal.Joined(), "int opened, int show succeeded, impression LevelEnd");
  // The show has already had one frame, so 1.9 s more stays under its two seconds and a further
  // 0.15 s goes over.
  Advance(1.9);
  EXPECT_EQ(journal.Count("int closed"), 0u);
  Advance(0.15);
  EXPECT_EQ(journal.Joined(), "int opened, int show succeeded, impression LevelEnd, int closed");
  EXPECT_FALSE(sdk.showing());
}

TEST_F(MediationSdkTest, TimingFollowsRealTimeSoTimeScaleZeroDoesNotStopIt) {
  // At scale zero, scaled time stands still, so a load timed by it would never finish.
  engine::Time::SetTimeScale(0.0f);
  sdk.LoadInterstitial();
  Advance(1.05);
  EXPECT_TRUE(sdk.IsInterstitialReady());
}

TEST_F(MediationSdkTest, ScriptedLoadFailuresCarryTheirCodesThenLoadsSucceedAgain) {
  struct Case {
    int code;
    const char* description;
  } cases[] = {{509, "No ads to show"}, {510, "No ads to show"}, {520, "No internet connection"}};
  // Keeps automatic loading out, so that each round's only rewarded load is the one it asks for.
  sdk.SetManualLoadRewardedVideo(true);
  for (const auto& c : cases) {
    journal.Clear();
    std::vector<MediationError> errors;
    // The journal keeps only the code, so this second subscriber catches the whole error to check
    // its description.
    auto id = sdk.Interstitial.OnAdLoadFailed.Subscribe([&](const MediationError& e) { errors.push_back(e); });
    // Each script fails one load, and each round uses up all three, which is why the load after
    // the loop succeeds with nothing to reset.
    sdk.FailNextLoads(AdFormat::Interstitial, c.code);
    sdk.FailNextLoads(AdFormat::RewardedVideo, c.code);
    sdk.FailNextLoads(AdFormat::Banner, c.code);
    sdk.LoadInterstitial();
    sdk.LoadRewardedVideo();
    sdk.LoadBanner({}, BannerPosition::Bottom);
    Advance(1.05);
    const std::string code = std::to_string(c.code);
    // The failures come in the order in which the loads were asked for.
    EXPECT_EQ(journal.Joined(), "int load failed " + code + ", rew load failed " + code + ", banner load failed " + code);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].description, c.description);
    EXPECT_FALSE(sdk.IsInterstitialReady());
    // The lambda holds a reference to this round's vector, which is destroyed at the end of the
    // round; left subscribed, it would write to a dead object in the next one.
    sdk.Interstitial.OnAdLoadFailed.Unsubscribe(id);
  }
  journal.Clear();
  sdk.LoadInterstitial();
  Advance(1.05);
  EXPECT_TRUE(sdk.IsInterstitialReady());
}

TEST_F(MediationSdkTest, RewardedVideoRewardsWithItsPlacementBeforeItCloses) {
  LoadedRewarded();
  sdk.ShowRewardedVideo("SecondChance");
  // Covers the opening and the full two seconds of the show, so the journal holds it from start to
  // end.
  Advance(2.05);
  EXPECT_EQ(journal.Joined(), "rew opened, impression SecondChance, rew rewarded SecondChance Virtual Item 1, rew closed");
}

TEST_F(MediationSdkTest, ScriptedShowsFailCloseWithoutRewardOrWaitForTheTest) {
  LoadedRewarded();
  sdk.ScriptNextShow(AdFormat::RewardedVideo, {ShowOutcome::CloseWithoutReward, 0, ""});
  sdk.ShowRewardedVideo("Chest");
  Advance(2.05);
  EXPECT_EQ(journal.Joined(), "rew opened, impression Chest, rew closed");

  // Loaded again for every part, since a show uses up its video.
  LoadedRewarded();
  sdk.ScriptNextShow(AdFormat::RewardedVideo, {ShowOutcome::Fail, 520, "offline"});
  sdk.ShowRewardedVideo("Chest");
  Frames(1);
  // A failed show gives neither an opening nor an impression, yet the video is used up all the
  // same.
  EXPECT_EQ(journal.Joined(), "rew show failed 520");
  EXPECT_FALSE(sdk.IsRewardedVideoAvailable());

  LoadedRewarded();
  sdk.ScriptNextShow(AdFormat::RewardedVideo, {ShowOutcome::Hold, 0, ""});
  sdk.ShowRewardedVideo("Offer");
  // Five times the usual length of a show, to prove that a held one does not close by itself.
  Advance(10);
  EXPECT_TRUE(sdk.showing());
  sdk.Click(AdFormat::RewardedVideo);
  // Ends the held show with its reward. The click and the finish are both made before the frame,
  // and their entries must still come in that order.
  sdk.FinishShow(true);
  Frames(1);
  EXPECT_EQ(journal.Joined(), "rew opened, impression Offer, rew clicked Offer, rew rewarded Offer Virtual Item 1, rew closed");
}

TEST_F(MediationSdkTest, ShowWithNothingReadyOrWhileShowingFailsInTheNextFrame) {
  sdk.ShowInterstitial("A");
  EXPECT_EQ(journal.Joined(), "");  // never inside the caller's call
  Frames(1);
  EXPECT_EQ(journal.Joined(), "int show failed 509");

  LoadedInterstitial();
  LoadedRewarded();
  sdk.ShowInterstitial("A");
  // Asked for while the interstitial's show is under way, so it is refused with 1036, not with the
  // 509 given when nothing is loaded.
  sdk.ShowRewardedVideo("B");
  Frames(1);
  // Looks for these two entries in order and not for the whole journal, because the interstitial's
  // other entries come in the same frame.
  EXPECT_TRUE(journal.InOrder({"int opened", "rew show failed 1036"}));
  EXPECT_TRUE(sdk.IsRewardedVideoAvailable());  // the refused video stays loaded
}

TEST_F(MediationSdkTest, AutomaticRewardedLoadingLoadsAfterInitAndAfterEveryClose) {
  sdk.Init("key", {AdFormat::RewardedVideo});
  // Long enough for the init and the one-second load that follows it without any load call.
  Advance(1.1);
  EXPECT_EQ(journal.Joined(), "initialized, rew available");
  journal.Clear();
  sdk.ShowRewardedVideo("X");
  Advance(2.05);
  EXPECT_TRUE(journal.InOrder({"rew closed", "rew unavailable"}));
  EXPECT_FALSE(sdk.IsRewardedVideoAvailable());
  // The next load begins at the close, so the video is back about a second later. The journal was
  // cleared before the show, so the count of 1 is this reload alone.
  Advance(1.05);
  EXPECT_EQ(journal.Count("rew available"), 1u);
}

TEST_F(MediationSdkTest, HeldLoadsAndInitWaitForTheTest) {
  sdk.HoldInit(true);
  // Both holds are set before the calls they delay; five seconds would otherwise be ample for the
  // init and the load.
  sdk.HoldLoads(AdFormat::Interstitial, true);
  sdk.Init("key", {AdFormat::Interstitial});
  sdk.LoadInterstitial();
  Advance(5);
  EXPECT_FALSE(sdk.initialized());
  EXPECT_TRUE(sdk.loadPending(AdFormat::Interstitial));
  sdk.HoldInit(false);
  sdk.HoldLoads(AdFormat::Interstitial, false);
  // The held load has already waited out its second, so one frame is enough once the holds are
  // lifted, and the init is still reported first.
  Frames(1);
  EXPECT_EQ(journal.Joined(), "initialized, int ready auction-1");
}

TEST_F(MediationSdkTest, CallsAreRecordedInOrderAndTheAppKeyIsNeverRecorded) {
  sdk.SetMetaData("is_child_directed", "false");
  sdk.SetUserId("user-64");
  sdk.SetPauseGame(true);
  sdk.SetConsent(true);
  sdk.AdQualitySetUserConsent(true);
  sdk.SetManualLoadRewardedVideo(true);
  sdk.AdQualityInitialize("secretkey1", {"user-64", 1});
  sdk.Init("secretkey1", {AdFormat::RewardedVideo, AdFormat::Interstitial, AdFormat::Banner});
  sdk.LaunchTestSuite();
  sdk.OnApplicationPause(true);
  // The two calls that take the app key are recorded without it: one shows the user id and log
  // level, the other only the formats.
  const std::vector<std::string> expected{
      "SetMetaData(is_child_directed, false)",
      "SetUserId(user-64)",
      "SetPauseGame(true)",
      "SetConsent(true)",
      "AdQualitySetUserConsent(true)",
      "SetManualLoadRewardedVideo(true)",
      "AdQualityInitialize(userId=user-64, logLevel=1)",
      "Init(REWARDED_VIDEO, INTERSTITIAL, BANNER)",
      "LaunchTestSuite",
      "OnApplicationPause(true)"};
  EXPECT_EQ(sdk.calls().Texts(), expected);
  for (const auto& text : sdk.calls().Texts()) EXPECT_EQ(text.find("secretkey1"), std::string::npos) << text;
  // The key can still be read through its own getter, so a test can check that the right one was
  // passed.
  EXPECT_EQ(sdk.appKey(), "secretkey1");
  EXPECT_EQ(sdk.metaData().at("is_child_directed"), "false");
  EXPECT_FALSE(log.Contains("secretkey1"));
}

TEST_F(MediationSdkTest, BannerLoadsWithRevenueAndIsDisplayedHiddenAndDestroyed) {
  sdk.LoadBanner({"BANNER", 320, 50, true}, BannerPosition::Bottom);
  // The recorded text names the size, the adaptive flag and the position, and leaves out the 320
  // and 50.
  EXPECT_EQ(sdk.calls().Texts().back(), "LoadBanner(BANNER, adaptive, BOTTOM)");
  std::optional<MediationAdInfo> loaded;
  sdk.Banner.OnAdLoaded.Subscribe([&](const MediationAdInfo& a) { loaded = a; });
  Advance(1.05);
  // Checks both the outer record and its optional revenue before the next line reads through them.
  ASSERT_TRUE(loaded && loaded->revenue);
  EXPECT_GT(*loaded->revenue, 0.0);
  EXPECT_EQ(loaded->adUnit, "banner");
  sdk.DisplayBanner();
  EXPECT_TRUE(sdk.bannerDisplayed());
  sdk.Click(AdFormat::Banner);
  Frames(1);
  EXPECT_EQ(journal.Count("banner clicked"), 1u);
  sdk.HideBanner();
  EXPECT_FALSE(sdk.bannerDisplayed());
  sdk.DestroyBanner();
  EXPECT_FALSE(sdk.bannerLoaded());
}

TEST_F(MediationSdkTest, ScriptedAdInfoIsCarriedAndImpressionsHoldTheWholeRecord) {
  MediationAdInfo info;
  info.adNetwork = "netX";
  info.adUnit = "interstitial";
  info.country = "DE";
  // Set before the load. Revenue stays unset here, and it must reach the callback as absent and
  // not as the default record's amount or zero.
  sdk.SetAdInfo(AdFormat::Interstitial, info);  // no revenue
  std::optional<MediationAdInfo> opened;
  std::optional<MediationImpressionData> impression;
  sdk.Interstitial.OnAdOpened.Subscribe([&](const MediationAdInfo& a) { opened = a; });
  sdk.OnImpressionDataReady.Subscribe([&](const MediationImpressionData& d) { impression = d; });
  LoadedInterstitial();
  sdk.ShowInterstitial("P");
  Frames(1);
  ASSERT_TRUE(opened && impression);
  EXPECT_EQ(opened->adNetwork, "netX");
  EXPECT_FALSE(opened->revenue.has_value());
  EXPECT_FALSE(opened->lifetimeRevenue.has_value());
  EXPECT_EQ(impression->country, "DE");
  EXPECT_EQ(impression->placement, "P");
  // The impression carries its whole record as JSON text too. The placement in it comes from the
  // show call, as the scripted info has none.
  auto all = nlohmann::json::parse(impression->allData);
  EXPECT_EQ(all["adNetwork"], "netX");
  EXPECT_EQ(all["placement"], "P");
}

// A plain TEST without the fixture, since the conversions need neither engine nor SDK.
TEST(MediationRecordsTest, AdInfoSurvivesJsonAndMalformedTextGivesNothing) {
  MediationAdInfo info;
  info.auctionId = "a1";
  info.adNetwork = "net";
  info.revenue = 0.0125;
  info.precision = "BID";
  auto back = MediationAdInfo::FromJson(info.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, info);
  EXPECT_FALSE(back->lifetimeRevenue.has_value());
  // An array and a bare string are valid JSON but not objects, so they give nothing, just like
  // broken text.
  for (const char* bad : {"", "not json", "[1,2]", "\"text\""}) EXPECT_FALSE(MediationAdInfo::FromJson(bad)) << bad;
  // Fields are judged one by one: the number 5 is no text, so the network stays empty, "x" is no
  // number, so the revenue stays absent, and the country is still taken.
  auto partial = MediationAdInfo::FromJson(R"({"adNetwork": 5, "country": "FR", "revenue": "x"})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->country, "FR");
  EXPECT_EQ(partial->adNetwork, "");
  EXPECT_FALSE(partial->revenue.has_value());
}

}  // namespace
