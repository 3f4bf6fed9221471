// The authored three coins through the real host and contract, played by the game's own
// player: sorted rightly, two stages a coin (the bite and the answer), +40 for each, and the
// finish a second later with no score of the game's own; called wrongly on the first coin,
// -80, the sad tester, the popup a second after the answer and the other coins locked.
#include <gtest/gtest.h>

#include "tests/game/minigames/GoldenBite/GoldenBiteFixture.h"

namespace goldenbitetest {
namespace {

class GoldenBitePlayThroughTest : public GoldenBiteFixture {};

TEST_F(GoldenBitePlayThroughTest, SortedRightlyEachCoinEarnsFortyThenFinishesASecondLater) {
  StartAuthored();
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3));
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "stage true", "score 40", "stage true", "stage true", "score 40",
                                                 "stage true", "stage true", "score 40", "finish true", "score 50",
                                                 "finish delay 1.00"}))
      << "the 50 is the framework's end-of-game score; " << ContractJoined();
  EXPECT_TRUE(Level() == nullptr || Level()->_coins.empty());
}

TEST_F(GoldenBitePlayThroughTest, CalledWronglyOnTheFirstCoinLosesWithThePopupASecondLater) {
  StartAuthored();
  ASSERT_TRUE(PlayToEnd(false));
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "stage true", "score -80", "second chance opening"}))
      << ContractJoined();
  EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), 1.0, 1.5 / 60);
  EXPECT_TRUE(Level()->IsFailed());
  EXPECT_EQ(TesterState(), "Sad");
}

TEST_F(GoldenBitePlayThroughTest, AfterTheWrongAnswerTheOtherCoinsIgnoreTouches) {
  StartAuthored();
  Answer(Falsity::Fake);  // the first coin is real
  ASSERT_TRUE(Has("score -80"));
  for (int i : {1, 2}) {
    auto* coin = Coin(i);
    const engine::Vector3 before = At(coin);
    Hold(coin, engine::Vector3(before.x, Mouth().y, 0), 0.2f);
    Release();
    EXPECT_EQ(At(coin), before) << "coin " << i;
    EXPECT_TRUE(coin->IsLocked()) << "coin " << i;
  }
  EXPECT_FALSE(Has("second chance opening")) << "still within the second";
  ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 1));
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "stage true", "score -80", "second chance opening"}));
}

}  // namespace
}  // namespace goldenbitetest
