// Every rewarded request ends in exactly one result: the full path, closes without reward,
// refusals, show failures and the record the start event carries.
#include "tests/sdk/services/ServicesIIFixture.h"

using namespace com::quillop::sdk;
using servicestest::ServicesIIFixture;
using E = QuillopEvent;
namespace ps = platform::services;

namespace {

// Shows rewarded videos through the SDK against a scripted mediation and checks that a request
// yields one result with its placement and reward flag. The base fixture collects the results and
// journals them beside the bus events watched here, so the order of events can be compared with
// the moment of the result. A test starts the mediation, waits for a video to load, scripts the
// next show if needed, requests it and advances past its end. Refused requests are checked before
// time moves, since their result arrives inside the call.
class RewardedResultFixture : public ServicesIIFixture {
 protected:
  // The base SetUp has already run the bootstrap, so these listeners hear only what is raised
  // after it.
  void SetUp() override {
    ServicesIIFixture::SetUp();
    Watch({E::InternalAnalytic::OnAdRewOPP, E::InternalAnalytic::OnAdRewStart, E::MediationRV::OnJustBeforeAdStartEvent,
           E::MediationRV::OnAdDisplayedEvent, E::MediationRV::OnAdReceivedRewardEvent, E::MediationRV::OnAdLoadRequested,
           E::MediationRV::OnAdHiddenEvent, E::MediationRV::OnAdDisplayFailedEvent});
    QuillopSDK::AddListener(E::InternalAnalytic::OnAdRewStart,
                            SdkObjectCallback([this](const std::any& p) { starts.push_back(std::any_cast<QuillopAdInfo>(p)); }, this));
  }
  std::vector<QuillopAdInfo> starts;
};

TEST_F(RewardedResultFixture, AWatchedVideoRunsTheWholePathInOrderAndRewards) {
  StartMediation();
  Advance(1.5);
  // Drops the events of start-up and the first load, so the exact list below begins with the
  // request.
  journal.Clear();
  QuillopSDK::ShowRewardedAd("X");
  EXPECT_EQ(Mediation().calls().Of("ShowRewardedVideo").back().args, std::vector<std::string>{"X"});
  Advance(2.5);
  std::vector<std::string> busEvents;
  // The fixture journals analytics events in the same list; they are left out so that only the
  // order of bus events is compared.
  for (const auto& e : journal.entries())
    if (!e.starts_with("analytics:")) busEvents.push_back(e);
  // The reward arrives before the video is hidden, and the next load is requested in between, but
  // the result is held back until after the hide.
  EXPECT_EQ(busEvents,
            (std::vector<std::string>{"InternalAnalytic_OnAdRewOPP", "InternalAnalytic_OnAdRewStart",
                                      "MediationRV_OnJustBeforeAdStartEvent", "MediationRV_OnAdDisplayedEvent",
                                      "MediationRV_OnAdReceivedRewardEvent", "MediationRV_OnAdLoadRequested",
                                      "MediationRV_OnAdHiddenEvent", "result:X:true"}));
  ASSERT_EQ(results.size(), 1u);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].ImpressionSource, "X");
  EXPECT_EQ(starts[0].AdNetwork, "simnetwork");
  EXPECT_EQ(CountAnalytics("AD_REW_HIDDEN"), 1u);
  EXPECT_EQ(CountAnalytics("AD_REW_REVENUE_PAID"), 1u);
}

TEST_F(RewardedResultFixture, AVideoClosedWithoutItsRewardEndsFalse) {
  StartMediation();
  Advance(1.5);
  ps::ScriptedShow noReward;
  // This outcome closes the video normally, so the false result must come from the absent reward
  // and not from a show error.
  noReward.outcome = ps::ShowOutcome::CloseWithoutReward;
  Mediation().ScriptNextShow(ps::AdFormat::RewardedVideo, noReward);
  QuillopSDK::ShowRewardedAd("Chest");
  Advance(2.5);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].placement, "Chest");
  EXPECT_FALSE(results[0].rewarded);
  EXPECT_EQ(journal.Count("MediationRV_OnAdReceivedRewardEvent"), 0u);
}

TEST_F(RewardedResultFixture, ARepeatWithinOneSecondEndsFalseAtOnceAndTheFirstKeepsItsResult) {
  StartMediation();
  Advance(1.5);
  QuillopSDK::ShowRewardedAd("First");
  // No time passes between the two calls. The refusal is reported under its own placement and must
  // not replace the pending one, so First still gets its reward later.
  QuillopSDK::ShowRewardedAd("Second");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].placement, "Second");
  EXPECT_FALSE(results[0].rewarded);
  Advance(2.5);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[1].placement, "First");
  EXPECT_TRUE(results[1].rewarded);
  EXPECT_EQ(Mediation().calls().Count("ShowRewardedVideo"), 1u);
}

TEST_F(RewardedResultFixture, NoVideoReadyEndsFalseAtOnce) {
  // Loads are held before the mediation starts, so no video can become ready in the wait that
  // follows.
  Mediation().HoldLoads(ps::AdFormat::RewardedVideo, true);
  StartMediation();
  Advance(1.5);
  ASSERT_FALSE(QuillopSDK::IsRewardedAdReady());
  QuillopSDK::ShowRewardedAd("Offer");
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].placement, "Offer");
  EXPECT_FALSE(results[0].rewarded);
  // The opportunity is still counted although the mediation is never asked to show anything.
  EXPECT_EQ(journal.Count("InternalAnalytic_OnAdRewOPP"), 1u);
  EXPECT_EQ(Mediation().calls().Count("ShowRewardedVideo"), 0u);
  // A later request still works once a video is there.
  Mediation().HoldLoads(ps::AdFormat::RewardedVideo, false);
  // Lets the released load finish and puts more than a second between the two requests, so the
  // repeat rule does not refuse the second.
  Advance(1.2);
  QuillopSDK::ShowRewardedAd("Offer");
  Advance(2.5);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[1].rewarded);
}

TEST_F(RewardedResultFixture, AFailedShowReportsTheErrorAndEndsFalse) {
  StartMediation();
  Advance(1.5);
  Mediation().ScriptNextShow(ps::AdFormat::RewardedVideo, {ps::ShowOutcome::Fail, 520, "No internet connection"});
  std::vector<AdErrorEventData> errors;
  std::any failure;
  QuillopSDK::AddListener(E::InternalAnalytic::OnAdErrorEvent,
                          SdkObjectCallback([&errors](const std::any& p) { errors.push_back(std::any_cast<AdErrorEventData>(p)); }, this));
  QuillopSDK::AddListener(E::MediationRV::OnAdDisplayFailedEvent,
                          SdkObjectCallback([&failure](const std::any& p) { failure = p; }, this));
  // Without this the load request from start-up could satisfy the order check; now it must be the
  // one made after the failed show.
  journal.Clear();
  QuillopSDK::ShowRewardedAd("Second");
  Frames(2);
  EXPECT_TRUE(journal.InOrder({"MediationRV_OnAdLoadRequested", "MediationRV_OnAdDisplayFailedEvent", "result:Second:false"}));
  ASSERT_EQ(results.size(), 1u);
  // The cast throws if the failure event never came, because failure would still be empty.
  const auto& error = std::any_cast<const QuillopAdError&>(failure);
  EXPECT_EQ(error.AdErrorType, QuillopAdErrorType::NoConnection);
  EXPECT_EQ(error.AdInfo.AdType, QuillopAdType::REWARDED);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].first, "AD_REW_SHOW_ERROR");
  EXPECT_EQ(errors[0].second["adNetwork"], "simnetwork");
  // A failed show is counted as a show error, not as a missing fill.
  EXPECT_EQ(CountAnalytics("AD_REW_NO_FILL"), 0u);
  // The next video loads at once and can be shown.
  Advance(1.5);
  QuillopSDK::ShowRewardedAd("Again");
  Advance(2.5);
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[1].rewarded);
}

TEST_F(RewardedResultFixture, TheLastLoadedVideoRecordIsStoredAndADamagedStoredRecordIsIgnored) {
  StartMediation();
  Advance(1.5);
  auto stored = ps::MediationAdInfo::FromJson(UserData::Load<std::string>(QuillopIronSource::LAST_LOADED_AD_INFO_KEY, ""));
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->adNetwork, "simnetwork");
  EXPECT_FALSE(stored->auctionId.empty());

  NewRun();
  ExpectErrors();
  // The damaged text is saved after the new run begins and before the mediation starts, which is
  // when the record is read and the error logged.
  UserData::Save(QuillopIronSource::LAST_LOADED_AD_INFO_KEY, std::string("{not json"));
  StartMediation();
  EXPECT_TRUE(log.ContainsError("is not an ad record"));
  Advance(1.5);
  QuillopSDK::ShowRewardedAd("A");
  Advance(2.5);
  // NewRun emptied the results, so this counts the second run's video alone and shows that the bad
  // record did not block it.
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].rewarded);
}

}  // namespace
