// The authored auction can be played as the rules want it: five level assets for the twenty
// level identifiers, each two items of three rising bids (the analytics names and the counter
// assume that shape), as many buyers as an item has bids, the buttons with their decisions
// and the rewarded button at zero scale until the first last offer.
#include "tests/game/minigames/AuctionSale/AuctionSaleFixture.h"

namespace auctionsaletest {
namespace {

class AuctionSaleContent : public AuctionSaleFixture {};

TEST_F(AuctionSaleContent, FiveLevelsOfTwoItemsWithThreeRisingBidsAndTheButtonsAsAuthored) {
  StartOn(0);
  EXPECT_EQ(AuctionSaleModule().LevelCount, 20);
  EXPECT_FALSE(AuctionSaleModule().CanFail);
  auto* root = BuildAuctionSaleTemplate(nullptr);
  auto* manager = root->GetComponent<AuctionSaleMinigameManager>();
  auto* gameplay = manager->_gameplayManager.Get();
  ASSERT_EQ(gameplay->_levelData.size(), 5u);
  for (std::size_t l = 0; l < gameplay->_levelData.size(); ++l) {
    SCOPED_TRACE("level asset " + std::to_string(l));
    const auto& offers = gameplay->_levelData[l].Offers;
    ASSERT_EQ(offers.size(), 2u);
    for (const auto& offer : offers) {
      ASSERT_EQ(offer.BidAmounts.size(), 3u);
      EXPECT_TRUE(std::is_sorted(offer.BidAmounts.begin(), offer.BidAmounts.end()) && offer.BidAmounts[0] < offer.BidAmounts[2]);
      EXPECT_LE(offer.BidAmounts.size(), gameplay->_buyers.size());
      ASSERT_TRUE(offer.SaleItem.factory);
    }
  }
  const std::pair<AuctionButton*, DecisionType> buttons[] = {{gameplay->_acceptButton.Get(), DecisionType::Accept},
                                                             {gameplay->_declineButton.Get(), DecisionType::Decline},
                                                             {manager->AuctionRewardedButton.Get(), DecisionType::Rewarded}};
  for (const auto& [button, decision] : buttons) {
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->_decision, decision);
  }
  EXPECT_EQ(manager->AuctionRewardedButton->_button->transform()->localScale(), engine::Vector3(0.0f));
  engine::DestroyImmediate(root);
}

TEST_F(AuctionSaleContent, EachItemShowsItsPriceOnceItIsOnShow) {
  StartOn(1);
  UntilOffer(0, 0);
  const auto* item = Gameplay()->SaleItems().at(0).Get();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->_priceTag->text, std::to_string(AuctionSaleLevels()[1][0].price));
  EXPECT_NEAR(item->transform()->position().x, 0, 0.01);
  EXPECT_FALSE(Gameplay()->SaleItems().at(1)->gameObject()->activeSelf()) << "the next item waits off stage";
}

}  // namespace
}  // namespace auctionsaletest
