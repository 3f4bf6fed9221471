// The offers of an item: the counter and the decline giving way to the rewarded button at the
// last offer, one decision per offer (no click from a decision until the next offer is on
// show, the slide-in and the 0.45 s after a decline included), the last-offer rule and the
// counter's start taken from the item's bids for any shape, and the buyers' order drawn anew
// per item from the engine's seedable source while the bids keep their authored order.
#include <algorithm>

#include "platform/engine/Random.h"
#include "tests/game/minigames/AuctionSale/AuctionSaleFixture.h"

namespace auctionsaletest {
namespace {

// Nothing is started here: each test picks an authored level with StartOn or brings its own bids
// with StartOnSheets.
class AuctionSaleOffers : public AuctionSaleFixture {};

TEST_F(AuctionSaleOffers, DecliningTwiceCountsDownAndTheRewardedButtonTakesTheDeclinesPlace) {
  StartOn(0);
  UntilOffer(0, 0);
  // The counter tells how many offers follow the one on show: three bids at offer 0 leave 2.
  EXPECT_EQ(Counter(), "REMAINING OFFER: 2");
  EXPECT_TRUE(Shown(Decline()));
  EXPECT_FALSE(Shown(RewardedButton()));
  PressOn(Decline());
  EXPECT_EQ(Counter(), "REMAINING OFFER: 1");
  UntilOffer(0, 1);
  PressOn(Decline());
  EXPECT_EQ(Counter(), "LAST OFFER!");
  EXPECT_FALSE(Decline()->_button->gameObject()->activeSelf()) << "the decline button goes at the second decline";
  // Still inside the 0.45 s wait, even with the two frames PressOn has already run.
  Advance(0.3);
  EXPECT_FALSE(RewardedButton()->Clickable()) << "not in the 0.45 s before the last offer is up";
  EXPECT_FALSE(Accept()->Clickable());
  UntilOffer(0, 2);
  // UntilOffer waits only for the accept button's tween; the rewarded button needs this time to
  // grow past the half scale that Shown asks for.
  Advance(0.3);
  EXPECT_TRUE(Shown(RewardedButton()));
  EXPECT_TRUE(RewardedButton()->Clickable());
  EXPECT_TRUE(Accept()->Clickable());
  PressOn(Accept());
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"stage false", "stage false", "score " + std::to_string(Bid(0, 2))}));
  EXPECT_EQ(SentButtonEvents(), (std::vector<std::string>{"UI_Button_NextOffer_First", "UI_Button_NextOffer_Second", "UI_Button_Accept_Third"}));
  UntilOffer(1, 0);
  EXPECT_EQ(Counter(), "REMAINING OFFER: 2") << "the next item counts afresh";
  EXPECT_TRUE(Shown(Decline()));
  EXPECT_FALSE(Shown(RewardedButton()));
}

TEST_F(AuctionSaleOffers, NamesEveryDecisionByItsOfferAndItemAndOutsideTheNamesSendsNothing) {
  struct Case {
    DecisionType decision;
    int offer;
    int item;
    const char* name;  // "" outside the names
  };
  // Accepts are numbered item * 3 + offer + 1 and declines item * 2 + offer + 1, so offer 1 of
  // item 1 is the fifth accept and the fourth decline. Rewarded names go by item alone. The
  // unnamed cases include accept at offer 3 of item 0, which by the sum alone would pass for the
  // second item's "Fourth".
  const Case cases[] = {
      {DecisionType::Accept, 0, 0, "UI_Button_Accept_First"},     {DecisionType::Accept, 1, 0, "UI_Button_Accept_Second"},
      {DecisionType::Accept, 2, 0, "UI_Button_Accept_Third"},     {DecisionType::Accept, 0, 1, "UI_Button_Accept_Fourth"},
      {DecisionType::Accept, 1, 1, "UI_Button_Accept_Fifth"},     {DecisionType::Accept, 2, 1, "UI_Button_Accept_Sixth"},
      {DecisionType::Decline, 0, 0, "UI_Button_NextOffer_First"}, {DecisionType::Decline, 1, 0, "UI_Button_NextOffer_Second"},
      {DecisionType::Decline, 0, 1, "UI_Button_NextOffer_Third"}, {DecisionType::Decline, 1, 1, "UI_Button_NextOffer_Fourth"},
      {DecisionType::Rewarded, 2, 0, "UI_Button_GetThousand_First"}, {DecisionType::Rewarded, 0, 1, "UI_Button_GetThousand_Second"},
      {DecisionType::Accept, 3, 0, ""},  {DecisionType::Decline, 2, 1, ""}, {DecisionType::Rewarded, 2, 2, ""},
      {DecisionType::Accept, -1, 0, ""},
  };
  StartOn(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.decision)) + " at offer " + std::to_string(c.offer) + " of item " + std::to_string(c.item));
    sent.clear();
    // The handler is called directly because the buttons could not reach several of these cases,
    // such as offer -1 or a third item.
    Game()->ButtonEventHandler(c.decision, c.offer, c.item);
    if (*c.name) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].name, c.name);
      EXPECT_FALSE(sent[0].withData) << "no parameters and no options";
      EXPECT_EQ(Game()->EventName(), c.name);
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
  // As the operator reads them: without the game-progress parameters of the level events.
  Frames(2);
  int written = 0;
  for (const auto& e : Events()) {
    // Other sources and events share the file, so only the button events are looked at; the
    // defaults let entries without these keys pass by instead of throwing.
    if (e.value("source", "") != "analytics" || e.value("name", "").rfind("UI_Button_", 0) != 0) continue;
    ++written;
    for (const auto& p : e.value("parameters", nlohmann::json::array())) {
      EXPECT_NE(p.value("name", ""), "LevelIndex") << e.dump();
      EXPECT_NE(p.value("name", ""), "LevelTag") << e.dump();
    }
  }
  // One for each of the twelve named cases. Without this bound the loop would also pass on an
  // empty file.
  EXPECT_GE(written, 12);
}

TEST_F(AuctionSaleOffers, ASecondClickAfterASalePaysNothingAndSkipsNoItem) {
  StartOn(2);
  UntilOffer(0, 0);
  PressOn(Accept());
  PressOn(Accept());   // while the buttons shrink
  PressOn(Decline());
  Advance(0.7);        // the next item slides in, its buttons grown back
  // These two checks hold the timing in place: the second item is current but its offer is not yet
  // on show. Any later and the presses below would be real decisions.
  ASSERT_EQ(Gameplay()->ItemIndex(), 1);
  ASSERT_FALSE(Gameplay()->OfferOnShow());
  EXPECT_FALSE(Accept()->Clickable());
  PressOn(Accept());
  PressOn(Decline());
  UntilOffer(1, 0);
  // Four extra presses have left a single score, and the second item still starts at its first
  // offer.
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"score " + std::to_string(Bid(0, 0))}));
  EXPECT_EQ(SentButtonEvents(), (std::vector<std::string>{"UI_Button_Accept_First"}));
  // A decline and a second press in the 0.45 s before the next buyer's hand is up.
  PressOn(Decline());
  // Were this second decline counted, the item would move on to offer 2 and the wait for offer 1
  // would fail.
  PressOn(Decline());
  PressOn(Accept());
  UntilOffer(1, 1);
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"score " + std::to_string(Bid(0, 0)), "stage false"}));
  PressOn(Accept());
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_EQ(OutcomeWithoutDelay(), (std::vector<std::string>{"score " + std::to_string(Bid(0, 0)), "stage false", "score " + std::to_string(Bid(1, 1)),
                                                 "finish true", "score 50"}));
}

TEST_F(AuctionSaleOffers, TheLastOfferAndTheCounterFollowEachItemsBids) {
  struct Shape {
    std::vector<int> bids;
    std::vector<std::string> counter;  // at each offer
  };
  // One, two and four bids, none of them the authored three, so a fixed last index of 2 would show
  // up. At each offer the counter is bids - 1 - offer, and zero reads as the last offer. Four is
  // also the number of buyers, the most an item can use.
  const std::vector<Shape> shapes = {
      {{100}, {"LAST OFFER!"}},
      {{100, 150}, {"REMAINING OFFER: 1", "LAST OFFER!"}},
      {{100, 150, 200, 250}, {"REMAINING OFFER: 3", "REMAINING OFFER: 2", "REMAINING OFFER: 1", "LAST OFFER!"}},
  };
  AuctionLevelSheet level;
  for (std::size_t i = 0; i < shapes.size(); ++i) level.push_back({"Item" + std::to_string(i), 100, shapes[i].bids});
  StartOnSheets({level});
  // Filled in step with the presses: a "stage false" for each decline and one score per item, the
  // last bid.
  std::vector<std::string> expected;
  for (int item = 0; item < static_cast<int>(shapes.size()); ++item) {
    const auto& shape = shapes[static_cast<std::size_t>(item)];
    const int offers = static_cast<int>(shape.bids.size());
    SCOPED_TRACE(std::to_string(offers) + " bids");
    for (int offer = 0; offer < offers; ++offer) {
      UntilOffer(item, offer);
      // Gives the rewarded button time to grow in; with a single bid it is due at the very first
      // offer.
      Advance(0.3);
      EXPECT_EQ(Counter(), shape.counter[static_cast<std::size_t>(offer)]);
      const bool last = offer == offers - 1;
      EXPECT_EQ(Shown(RewardedButton()), last);
      EXPECT_EQ(Decline()->Clickable(), !last);
      if (!last) {
        PressOn(Decline());
        expected.push_back("stage false");
      }
    }
    PressOn(Accept());
    expected.push_back("score " + std::to_string(shape.bids.back()));
  }
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3)) << ContractJoined();
  expected.push_back("finish true");
  auto texts = ContractTexts();
  // The host may already have added entries after "finish true", which are not part of this check.
  // The minimum keeps resize from padding a short list with empty strings.
  texts.resize(std::min(texts.size(), expected.size()));
  EXPECT_EQ(texts, expected) << "every item's last bid is offered and earned";
}

TEST_F(AuctionSaleOffers, BidsBeyondTheBuyersAreNotOffered) {
  // Announced before the start, so it is in place whenever the level reports the mismatch.
  AllowError("AuctionSale content: item 0 has 6 bids for 4 buyers");
  StartOnSheets({{{"Crowded", 100, {10, 20, 30, 40, 50, 60}}}});
  // Three declines, at offers 0, 1 and 2, end at offer 3, the last that has a buyer; the bids of
  // 50 and 60 are left out.
  DeclineToLast(0, 4);
  EXPECT_EQ(Counter(), "LAST OFFER!");
  EXPECT_TRUE(RewardedButton()->Clickable());
  PressOn(Accept());
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3)) << ContractJoined();
  EXPECT_TRUE(Has("score 40")) << "the fourth buyer's bid, the last there is a buyer for";
}

TEST_F(AuctionSaleOffers, TheBuyersOrderIsDrawnPerItemAndTheBidsKeepTheirOrder) {
  StartOn(0);
  auto order = [this] {
    std::vector<std::string> names;
    for (const auto& b : Gameplay()->_buyers) names.push_back(b->name());
    return names;
  };
  // Reads the bids by position in the drawn order, not by buyer name, so it must match the sheet
  // whoever stands there. Only three of the four positions are read, as the item has three bids.
  auto bidsByPosition = [this](int offers) {
    std::vector<int> bids;
    for (int i = 0; i < offers; ++i) bids.push_back(Gameplay()->BuyerAt(i)->_offer.BidAmount());
    return bids;
  };
  UntilOffer(0, 0);
  EXPECT_EQ(bidsByPosition(3), AuctionSaleLevels()[0][0].bids);
  PressOn(Accept());
  UntilOffer(1, 0);
  EXPECT_EQ(bidsByPosition(3), AuctionSaleLevels()[0][1].bids);
  // Sorted, the names show that the draw only reorders the buyers: none is lost or doubled.
  auto sorted = order();
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<std::string>{"Buyer_0", "Buyer_1", "Buyer_2", "Buyer_3"}));

  // The order comes from the engine's seedable source: from the same list, a seed gives its
  // order again, and the next draw a new one.
  const auto start = Gameplay()->_buyers;
  engine::Random::InitState(7);
  Gameplay()->ShuffleBuyers();
  const auto seeded = order();
  Gameplay()->_buyers = start;
  engine::Random::InitState(7);
  Gameplay()->ShuffleBuyers();
  EXPECT_EQ(order(), seeded);
  // The seed is not set again here, so the generator goes on from where the last draw left it.
  // Four buyers have only 24 orders and another seed could repeat one, so the inequality is tied
  // to seed 7.
  Gameplay()->_buyers = start;
  Gameplay()->ShuffleBuyers();
  EXPECT_NE(order(), seeded);
}

}  // namespace
}  // namespace auctionsaletest
