// The interstitial gap: opportunities inside it, shows after it, its restart by a closed
// interstitial or video, remote lengths, the switch, and failed shows.
#include "platform/engine/Application.h"
#include "tests/sdk/services/ServicesIIFixture.h"

using namespace com::quillop::sdk;
using servicestest::ServicesIIFixture;
using E = QuillopEvent;

namespace {

// Drives interstitial requests through simulated seconds and judges each one by two records: the
// journal of raised events and the list of calls that reached the mediation. The gap begins at
// start-up and begins again when an interstitial or a video closes, so a test first picks its
// moment with StartMediation, StartMediationReady or Advance and then asks for a show. Both kinds
// of ad share one running gap, but each has its own length. Waits sit just short of and just past
// a length, so changing a default length breaks them.
class InterstitialGap : public ServicesIIFixture {
 protected:
  void SetUp() override {
    ServicesIIFixture::SetUp();
    // Some tests compare the whole journal with an exact list, so an event added to this set also
    // has to be added to their expected lists.
    Watch({E::InternalAnalytic::OnAdIntOpp, E::InternalAnalytic::OnAdIntGOpp, E::InternalAnalytic::OnAdIntMOpp,
           E::InternalAnalytic::OnAdIntStart, E::MediationInt::OnJustBeforeAdStartEvent,
           E::MediationInt::OnAdDisplayedEvent, E::MediationInt::OnAdHiddenEvent,
           E::MediationInt::OnAdDisplayFailedEvent, E::MediationInt::OnAdLoadRequested});
  }
  // Counts calls that reached the mediation, not requests made to QuillopSDK, so a request refused
  // by the gap leaves the number as it was.
  std::size_t Shows() { return Mediation().calls().Count("ShowInterstitial"); }
  // Shows one interstitial through the gate and lets it close.
  void ShowAndClose() {
    // A failed assertion here leaves only this helper and the calling test runs on, so a caller
    // that depends on the show has to check Shows() itself.
    ASSERT_FALSE(QuillopSDK::IsInterstitialInGap());
    ASSERT_TRUE(QuillopSDK::IsInterstitialAdReady());
    QuillopSDK::ShowInterstitialAd("Gate");
    // The close falls in the last second of this wait: with a 30 s gap the tests still find the
    // gap running 29 s after the helper returns and find it over at 30.5 s.
    Advance(2.5);
  }
};

TEST_F(InterstitialGap, InsideTheGapARequestCountsAnOpportunityAndShowsNothing) {
  StartMediation();
  Advance(2);  // loaded, gap running
  ASSERT_TRUE(QuillopSDK::IsInterstitialAdReady());
  ASSERT_TRUE(QuillopSDK::IsInterstitialInGap());
  // Start-up has already raised events, and the exact comparison below would see them.
  journal.Clear();
  QuillopSDK::ShowInterstitialAd("Gate");
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"InternalAnalytic_OnAdIntOpp", "InternalAnalytic_OnAdIntGOpp"}));
  EXPECT_EQ(Shows(), 0u);
  // A request refused by the gap raises no hidden event, so game code that waits for a close gets
  // none. This differs from a switched-off interstitial, which closes at once.
  EXPECT_TRUE(hiddenPayloads.empty());
}

TEST_F(InterstitialGap, AfterTheGapAReadyInterstitialStartsInOrderShowsAndCloses) {
  StartMediation();
  // 29 s and then 31 s lie on either side of the default 30 s. The event counted here is raised
  // once by the end of the gap itself, as no show has been requested yet.
  Advance(29);
  EXPECT_EQ(journal.Count("InternalAnalytic_OnAdIntMOpp"), 0u);
  Advance(2);
  EXPECT_EQ(journal.Count("InternalAnalytic_OnAdIntMOpp"), 1u);
  journal.Clear();
  std::any start;
  QuillopSDK::AddListener(E::InternalAnalytic::OnAdIntStart,
                          SdkObjectCallback([&start](const std::any& p) { start = p; }, this));
  QuillopSDK::ShowInterstitialAd("Gate");
  // These three events are raised inside the call, before any frame runs. Displayed and hidden
  // follow only once time advances.
  EXPECT_EQ(journal.entries(),
            (std::vector<std::string>{"InternalAnalytic_OnAdIntOpp", "InternalAnalytic_OnAdIntStart",
                                      "MediationInt_OnJustBeforeAdStartEvent"}));
  EXPECT_EQ(Mediation().calls().Of("ShowInterstitial").back().args, std::vector<std::string>{"Gate"});
  // The reference points into start, which must stay unchanged while info is in use. The cast
  // throws if the listener never ran.
  const auto& info = std::any_cast<const QuillopAdInfo&>(start);
  EXPECT_EQ(info.AdType, QuillopAdType::INTERSTITIAL);
  EXPECT_EQ(info.ImpressionSource, "Gate");
  EXPECT_EQ(info.AdNetwork, "simnetwork");  // from the last ready record
  Advance(2.5);
  // The next interstitial is requested when this one is displayed, not when it closes, so the load
  // request comes before the hidden event.
  EXPECT_TRUE(journal.InOrder({"MediationInt_OnAdDisplayedEvent", "MediationInt_OnAdLoadRequested",
                               "MediationInt_OnAdHiddenEvent"}));
  ASSERT_EQ(hiddenPayloads.size(), 1u);
  EXPECT_EQ(std::any_cast<const QuillopAdInfo&>(hiddenPayloads[0]).AdType, QuillopAdType::INTERSTITIAL);
  EXPECT_EQ(CountAnalytics("AD_INT_HIDDEN"), 1u);
  EXPECT_EQ(CountAnalytics("AD_INT_DISPLAYED"), 1u);
  EXPECT_EQ(CountAnalytics("AD_INT_REVENUE_PAID"), 1u);
}

TEST_F(InterstitialGap, AClosedInterstitialRestartsTheGapWithItsLength) {
  struct Case {
    std::optional<int> remote;
    double gap;
  };
  // Without a remote value the default of 30 s applies. The second case uses 12 s, a length that
  // the default could not pass for.
  for (Case c : {Case{std::nullopt, 30}, Case{12, 12}}) {
    SCOPED_TRACE(c.gap);
    // Each case needs a fresh run: Shows() is expected to be 1 after the first close, and the
    // remote value must not reach another case.
    NewRun();
    if (c.remote) {
      // The value has to be in place before the event that announces it. Here the fetch completes
      // before the mediation starts, and its length still holds for the gap after the close.
      remoteInts["InterstitialShowGap"] = *c.remote;
      QuillopSDK::SendSDKEvent(E::RConf::FetchingCompleted);
    }
    StartMediationReady();
    ShowAndClose();
    ASSERT_EQ(Shows(), 1u);
    Advance(c.gap - 1);
    EXPECT_TRUE(QuillopSDK::IsInterstitialInGap());
    // A refused request is dropped, not kept for later: after the gap a new request brings Shows()
    // to 2, not 3.
    QuillopSDK::ShowInterstitialAd();
    EXPECT_EQ(Shows(), 1u);
    Advance(1.5);
    EXPECT_FALSE(QuillopSDK::IsInterstitialInGap());
    QuillopSDK::ShowInterstitialAd();
    EXPECT_EQ(Shows(), 2u);
  }
}

TEST_F(InterstitialGap, AClosedVideoRestartsTheGapWithTheAfterRewardedLength) {
  struct Case {
    std::optional<int> remote;
    double gap;
  };
  // The interstitial length stays at 30 s in both cases, so only the case of 8 s proves which
  // length is used: the gap is over 8.5 s into the wait, when a 30 s gap would still run.
  for (Case c : {Case{std::nullopt, 30}, Case{8, 8}}) {
    SCOPED_TRACE(c.gap);
    NewRun();
    if (c.remote) remoteInts["AftRewIntShowGap"] = *c.remote;
    StartMediationReady();
    QuillopSDK::SendSDKEvent(E::RConf::FetchingCompleted);  // after the first gap: a new gap begins
    // The fetch event began a new gap of the interstitial length, 30 s, and 31 s outlast it. The
    // gap seen after the video can then come only from its close.
    Advance(31);
    ASSERT_FALSE(QuillopSDK::IsInterstitialInGap());
    QuillopSDK::ShowRewardedAd("Video");
    Advance(2.5);
    ASSERT_EQ(results.size(), 1u);
    Advance(c.gap - 1);
    EXPECT_TRUE(QuillopSDK::IsInterstitialInGap());
    Advance(1.5);
    EXPECT_FALSE(QuillopSDK::IsInterstitialInGap());
  }
}

TEST_F(InterstitialGap, TheGapCountsRealTimeWithoutTimeInTheBackground) {
  StartMediationReady();
  ShowAndClose();
  Advance(10);
  // 100 s in the background would end a 30 s gap if they counted. Only the 10 s before them do,
  // and the 21 s after them bring the total to 31 s.
  engine::Application::SimulateBackground(100);
  Frames(2);
  EXPECT_TRUE(QuillopSDK::IsInterstitialInGap());
  Advance(21);
  EXPECT_FALSE(QuillopSDK::IsInterstitialInGap());
}

TEST_F(InterstitialGap, RemoteValuesAfterTheGapRanOutStartANewGapOfTheRemoteLength) {
  StartMediationReady();
  ASSERT_FALSE(QuillopSDK::IsInterstitialInGap());
  remoteInts["InterstitialShowGap"] = 5;
  QuillopSDK::SendSDKEvent(E::RConf::FetchingCompleted);
  // Far more than 5 s have passed since start-up, so putting the new length on the old gap would
  // leave it over. It is running, which shows that the gap began anew.
  EXPECT_TRUE(QuillopSDK::IsInterstitialInGap());
  EXPECT_EQ(QuillopSDK::GetInterstitialGapDuration(), 5);
  Advance(5.5);
  EXPECT_FALSE(QuillopSDK::IsInterstitialInGap());
}

TEST_F(InterstitialGap, GapSettersChangeTheRunningGapOnlyForTheKindLastClosed) {
  StartMediation();
  Advance(5);
  // The value is stored but leaves the running gap alone: 5 + 26 = 31 s end it at the usual 30 s.
  QuillopSDK::SetInterstitialGapDurationAfterRewarded(100);  // last closed: none, an interstitial
  Advance(26);
  EXPECT_FALSE(QuillopSDK::IsInterstitialInGap());
  // The start of the gap is kept and only its length changes. With 31 s gone out of 60, a gap that
  // was already over runs again.
  QuillopSDK::SetInterstitialGapDuration(60);
  EXPECT_TRUE(QuillopSDK::IsInterstitialInGap());  // the running gap grew to 60 s
  // A video ignores the interstitial gap, so it shows although the gap is running.
  QuillopSDK::ShowRewardedAd("Video");
  Advance(2.5);
  QuillopSDK::SetInterstitialGapDuration(3);  // the last was a video: the gap stays 100 s
  Advance(5);
  EXPECT_TRUE(QuillopSDK::IsInterstitialInGap());
  // This setter now matches the last close, so the gap shrinks from 100 s to 6 s, counted from
  // that close. At least 5 s are gone, and 1.5 s more take it past the end.
  QuillopSDK::SetInterstitialGapDurationAfterRewarded(6);
  Advance(1.5);
  EXPECT_FALSE(QuillopSDK::IsInterstitialInGap());
}

TEST_F(InterstitialGap, SwitchedOffEveryShowClosesAtOnceWithAnEmptyText) {
  StartMediationReady();
  QuillopSDK::DisableInterstitial();
  EXPECT_TRUE(QuillopSDK::AreInterstitialAdsDisabled());
  journal.Clear();
  QuillopSDK::ShowInterstitialAd();
  QuillopSDK::ShowInterstitialAdGapless("NoTouch");
  // Both closes are raised inside the calls, without a frame in between, and no opportunity or
  // start event comes with them.
  EXPECT_EQ(journal.entries(),
            (std::vector<std::string>{"MediationInt_OnAdHiddenEvent", "MediationInt_OnAdHiddenEvent"}));
  for (const auto& p : hiddenPayloads) EXPECT_TRUE(IsEmptyTextPayload(p));
  EXPECT_EQ(Shows(), 0u);
}

TEST_F(InterstitialGap, AFailedShowReportsTheErrorAndClosesWithAnEmptyText) {
  StartMediationReady();
  // The script covers the next show only, with the code and text that the checks below look for.
  Mediation().ScriptNextShow(platform::services::AdFormat::Interstitial,
                             {platform::services::ShowOutcome::Fail, 509, "No fill"});
  std::vector<AdErrorEventData> errors;
  std::any failure;
  QuillopSDK::AddListener(E::InternalAnalytic::OnAdErrorEvent,
                          SdkObjectCallback([&errors](const std::any& p) { errors.push_back(std::any_cast<AdErrorEventData>(p)); }, this));
  QuillopSDK::AddListener(E::MediationInt::OnAdDisplayFailedEvent,
                          SdkObjectCallback([&failure](const std::any& p) { failure = p; }, this));
  journal.Clear();
  QuillopSDK::ShowInterstitialAd();
  Frames(2);
  // The next load is requested before the failure is raised, and the hidden event comes last, so
  // code that waits for a close goes on after a failed show too.
  EXPECT_TRUE(journal.InOrder({"MediationInt_OnAdLoadRequested", "MediationInt_OnAdDisplayFailedEvent",
                               "MediationInt_OnAdHiddenEvent"}));
  ASSERT_EQ(hiddenPayloads.size(), 1u);
  EXPECT_TRUE(IsEmptyTextPayload(hiddenPayloads[0]));
  const auto& error = std::any_cast<const QuillopAdError&>(failure);
  EXPECT_EQ(error.AdErrorType, QuillopAdErrorType::NoFill);
  // The code travels as text in QuillopAdError and as a number in the analytics data below.
  EXPECT_EQ(error.Error, "509");
  EXPECT_EQ(error.AdInfo.AdType, QuillopAdType::INTERSTITIAL);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, "AD_INT_SHOW_ERROR");
  EXPECT_EQ(errors[0].second["code"], 509);
  EXPECT_EQ(errors[0].second["error_code"], 509);
  EXPECT_EQ(errors[0].second["description"], "No fill");
  EXPECT_EQ(errors[0].second["adNetwork"], "simnetwork");
  EXPECT_EQ(CountAnalytics("AD_INT_NO_FILL"), 1u);
  // The close restarted the gap.
  EXPECT_TRUE(QuillopSDK::IsInterstitialInGap());
}

TEST_F(InterstitialGap, TheGaplessShowIgnoresTheGapAndItsCloseRestartsIt) {
  StartMediation();
  Advance(2);
  ASSERT_TRUE(QuillopSDK::IsInterstitialInGap());
  QuillopSDK::ShowInterstitialAdGapless("NoTouch");
  EXPECT_EQ(Shows(), 1u);
  Advance(20);
  Advance(2.5);
  // 24.5 s after start-up: the first gap would be over at 30 s, the restarted one runs on.
  Advance(8);
  // 32.5 s after start-up the first gap would be over. The ad closed about 4 s after start-up, so
  // the restarted gap ends near 34 s, which leaves little room for a longer wait above.
  EXPECT_TRUE(QuillopSDK::IsInterstitialInGap());
}

}  // namespace
