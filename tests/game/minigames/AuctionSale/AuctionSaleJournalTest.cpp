// The auction through the real host and contract: accepting each item's first offer earns the
// two first bids with no stage and finishes 1.5 s after the second sale; the game's own player
// in win mode sells the second item through the rewarded button and the finish follows the
// video's result (+1000 first); in lose mode it accepts each last offer and still wins. A
// level index past the level assets wraps over them; a pause mid-play leaves the end as it was.
#include "tests/game/minigames/AuctionSale/AuctionSaleFixture.h"

namespace auctionsaletest {
namespace {

// The parameter is a level index and exists only for the TEST_P below. The TEST_F cases share the
// class but must name their level themselves, as GetParam fails outside a parameterised test.
class AuctionSaleJournal : public AuctionSaleFixture, public ::testing::WithParamInterface<int> {};

TEST_F(AuctionSaleJournal, AcceptingTheFirstOffersEarnsTheFirstBidsAndFinishesAfterTheSecondSale) {
  StartOn(0);
  UntilOffer(0, 0);
  PressOn(Accept());
  UntilOffer(1, 0);
  PressOn(Accept());
  // Read after PressOn, which runs two frames past the click, so the finish request may lie
  // slightly before this time; the 0.05 s tolerance below covers that.
  const double sold = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{Score(0, 0), Score(1, 0), "finish true", "score 50"}))
      << ContractJoined();
  EXPECT_NEAR(TimeOf("finish true") - sold, 0, 0.05);
  EXPECT_NEAR(FinishDelay(), 1.5, 0.03);
  // Accept names count on across the items, three to an item, so the first offer of the second
  // item is 3 + 0 + 1, the fourth.
  EXPECT_EQ(SentButtonEvents(), (std::vector<std::string>{"UI_Button_Accept_First", "UI_Button_Accept_Fourth"}));
}

TEST_P(AuctionSaleJournal, TheWinPlaySellsTheLastItemThroughTheVideoAndFinishesAfterItsResult) {
  const int level = GetParam();
  StartOn(level);
  // The same wrap as the game's: level 7 reads sheet 7 % 5 = 2.
  const auto& sheet = AuctionSaleLevels()[static_cast<std::size_t>(level % 5)];
  double resultAt = -1;
  // Notes when the video's result is raised, so that the finish can be measured from the result
  // and not from the press. It stays -1 if no result comes.
  sdk::QuillopSDK::AddListener(sdk::QuillopEvent::MediationRVHandle::OnRewardedResulted,
                               sdk::SdkObjectCallback([&resultAt](const std::any&) { resultAt = engine::Time::unscaledTime(); }));
  ASSERT_TRUE(PlayToEnd(true)) << ContractJoined();
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  // One sale at the first bid, two declines of the second item, then the rewarded press: "stage
  // true" comes before the video and the 1000 only after it.
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"score " + std::to_string(sheet[0].bids[0]), "stage false", "stage false",
                                                       "stage true", "score 1000", "finish true", "score 50"}))
      << ContractJoined();
  EXPECT_NEAR(TimeOf("score 1000") - TimeOf("stage true"), 2.0, 0.1) << "the video plays its two seconds";
  EXPECT_NEAR(TimeOf("finish true") - resultAt, 0, 0.02);
  EXPECT_NEAR(FinishDelay(), 1.5, 0.03);
  // The second item's declines are the third and fourth although the first item was never
  // declined: the number comes from the position of the offer, not from how many presses were
  // made.
  EXPECT_EQ(SentButtonEvents(), (std::vector<std::string>{"UI_Button_Accept_First", "UI_Button_NextOffer_Third", "UI_Button_NextOffer_Fourth",
                                                          "UI_Button_GetThousand_Second"}));
}

// 0 to 4 take each level asset once; 7 lies past them and must play like 2.
INSTANTIATE_TEST_SUITE_P(LevelAssetsAndAWrap, AuctionSaleJournal, ::testing::Values(0, 1, 2, 3, 4, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST_F(AuctionSaleJournal, TheLosePlayAcceptsEachLastOfferAndStillWins) {
  StartOn(3);
  const auto& sheet = AuctionSaleLevels()[3];
  ASSERT_TRUE(PlayToEnd(false)) << ContractJoined();
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  // Two declines lead to bids[2], the last of three, and accepting it is a sale like any other, so
  // the run ends in a win.
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"stage false", "stage false", "score " + std::to_string(sheet[0].bids[2]),
                                                       "stage false", "stage false", "score " + std::to_string(sheet[1].bids[2]),
                                                       "finish true", "score 50"}))
      << ContractJoined();
  EXPECT_FALSE(Has("second chance opening"));
}

TEST_F(AuctionSaleJournal, ALevelIndexPastTheAssetsWrapsOverThem) {
  StartOn(0);
  auto* root = BuildAuctionSaleTemplate(nullptr);
  auto* gameplay = root->GetComponentInChildren<AuctionSaleGameplayManager>(true);
  ASSERT_EQ(gameplay->_levelData.size(), 5u);
  // Initialised by hand on a second copy of the template, so the chosen level data can be read
  // without playing; 7 % 5 gives asset 2.
  gameplay->Initialize(7);
  ASSERT_EQ(gameplay->ItemCount(), 2);
  EXPECT_EQ(gameplay->CurrentLevelData().Offers[0].BidAmounts, AuctionSaleLevels()[2][0].bids);
  EXPECT_EQ(gameplay->CurrentLevelData().Offers[1].BidAmounts, AuctionSaleLevels()[2][1].bids);
  engine::DestroyImmediate(root);
}

TEST_F(AuctionSaleJournal, APauseMidPlayLeavesTheEndAsItWas) {
  StartOn(1);
  // The player is started directly instead of through PlayToEnd, so the test can step in halfway.
  Module().AddPlayer(*Game())->Play(Game(), true);
  // In win mode the first item is accepted at once, so the first "stage false" is the second
  // item's first decline and the pause falls in the wait for its next offer.
  ASSERT_TRUE(AdvanceUntil([this] { return Has("stage false"); }, 10)) << ContractJoined();
  Pause();
  const auto before = ContractTexts();
  Advance(5);
  EXPECT_EQ(ContractTexts(), before) << "nothing moves while paused";
  Resume();
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 20)) << ContractJoined();
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"score " + std::to_string(AuctionSaleLevels()[1][0].bids[0]), "stage false", "stage false",
                                                 "stage true", "score 1000", "finish true", "score 50"}));
}

}  // namespace
}  // namespace auctionsaletest
