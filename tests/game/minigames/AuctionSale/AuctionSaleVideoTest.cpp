// The auction's own rewarded video: the rewarded button sells the item at once (a stage true,
// no bid) and asks for the video; a watched video of its placement adds 1000, one not watched
// adds nothing and the game goes on; results of other placements change nothing. A last item
// sold through the button finishes at that video's result, 1.5 s later, after its 1000.
#include "tests/game/minigames/AuctionSale/AuctionSaleFixture.h"

namespace auctionsaletest {
namespace {

using platform::services::ShowOutcome;

// Single tests need a suite of their own, because googletest does not let TEST_F and TEST_P share
// one suite name.
class AuctionSaleVideo : public AuctionSaleFixture {};

struct Video {
  const char* what;
  ShowOutcome outcome;
  // True only for the outcome that plays to its end. It sets both expectations of the test, the
  // 1000 in the contract and the watched count, so the two cannot drift apart.
  bool watched;
};

class AuctionSaleOwnVideo : public AuctionSaleFixture, public ::testing::WithParamInterface<Video> {};

TEST_P(AuctionSaleOwnVideo, SellsAtOnceAndOnlyAWatchedVideoEarnsAThousand) {
  const auto& v = GetParam();
  StartOn(1);
  NextVideo(v.outcome);
  DeclineToLast(0, 3);
  PressOn(RewardedButton());
  // The whole list is compared, so a score for the standing bid, or a 1000 paid before the video's
  // result, would fail here. The two "stage false" entries are the declined offers and the "stage
  // true" is the button's sale.
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"stage false", "stage false", "stage true"})) << "sold at once, no bid earned";
  EXPECT_EQ(SentButtonEvents().back(), "UI_Button_GetThousand_First");
  // Checked for all three outcomes: a video closed early or failed does not undo the sale.
  ASSERT_TRUE(AdvanceUntil([this] { return Gameplay()->ItemIndex() == 1; }, 1)) << "the item stays sold";
  // The wait gives the result time to arrive; without it, finding no 1000 for an unwatched video
  // would prove nothing.
  Advance(2.5);
  EXPECT_EQ(Has("score 1000"), v.watched) << ContractJoined();
  EXPECT_EQ(Game()->RewardedWatched(), v.watched ? 1 : 0);
  UntilOffer(1, 0);
  EXPECT_FALSE(Game()->IsFinished()) << "the game goes on with the next item";
}

INSTANTIATE_TEST_SUITE_P(WatchedOrNot, AuctionSaleOwnVideo,
                         ::testing::Values(Video{"Watched", ShowOutcome::Complete, true},
                                           Video{"ClosedBeforeItsEnd", ShowOutcome::CloseWithoutReward, false},
                                           Video{"FailedToShow", ShowOutcome::Fail, false}),
                         [](const ::testing::TestParamInfo<Video>& info) { return std::string(info.param.what); });

TEST_F(AuctionSaleVideo, ResultsOfOtherPlacementsChangeNothing) {
  StartOn(0);
  UntilOffer(0, 0);
  // Both results are raised for each placement: a rewarded one could wrongly pay, and an
  // unrewarded one could wrongly act as the auction's own failed video.
  for (const char* placement : {"AuctionSaleSpinner", "Floating3DRewardedPrimaryMoneyOverlayUI" "MoneyBubble", "RewardedChest"})
    for (bool rewarded : {true, false}) RaiseResult(placement, rewarded);
  Frames(2);
  EXPECT_TRUE(ContractTexts().empty()) << ContractJoined();
  EXPECT_EQ(Game()->RewardedWatched(), 0);
  EXPECT_FALSE(Has("second-chance popup opened"));
  EXPECT_TRUE(Gameplay()->OfferOnShow());
}

TEST_F(AuctionSaleVideo, ALastItemSoldThroughTheButtonFinishesAtTheVideosResultAfterItsThousand) {
  StartOn(4);
  // Hold keeps the video open without a result until FinishShow below, so the test decides when
  // the result comes.
  NextVideo(ShowOutcome::Hold);
  UntilOffer(0, 0);
  // Selling the first item by its first bid makes the next item the last one, and gives the list
  // below its opening score, bids[0].
  PressOn(Accept());
  DeclineToLast(1, 3);
  PressOn(RewardedButton());
  // Twice the 1.5 s finish delay: a finish timed from the press instead of the result would
  // already have happened.
  Advance(3);
  EXPECT_FALSE(Game()->IsFinished()) << "the finish waits for the video";
  EXPECT_TRUE(Game()->_gameplayManager) << "the game stays for the video's result";
  platform::services::MediationSdk::Instance().FinishShow(true);
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  // The order matters as much as the entries: the 1000 has to come before "finish true", and the
  // closing 50 after it.
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"score " + std::to_string(AuctionSaleLevels()[4][0].bids[0]), "stage false", "stage false",
                                                 "stage true", "score 1000", "finish true", "score 50"}));
  EXPECT_FALSE(RewardedButton()->_button->gameObject()->activeSelf()) << "the buttons close with the finish";
}

TEST_F(AuctionSaleVideo, AnUnwatchedVideoOnTheLastItemStillFinishesAtItsResult) {
  StartOn(2);
  NextVideo(ShowOutcome::CloseWithoutReward);
  UntilOffer(0, 0);
  PressOn(Accept());
  DeclineToLast(1, 3);
  PressOn(RewardedButton());
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 5)) << ContractJoined();
  // The same list as for a watched video but without "score 1000": the finish depends on a result
  // arriving, not on its being rewarded.
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"score " + std::to_string(AuctionSaleLevels()[2][0].bids[0]), "stage false", "stage false",
                                                 "stage true", "finish true", "score 50"}));
}

}  // namespace
}  // namespace auctionsaletest
