// Every level of the radioactive stones (one setup for all) through the real host and
// contract, played by the game's own player: the radioactive stone kept and the other blown
// up, +80 twice, a stage a stone and the finish a second after the second decision with a
// 0.6 s delay; the radioactive stone blown up, no score, the customer's death and the Failure
// at 0.35 s, the popup at 1 s, the stage still reported and no finish ever.
#include <gtest/gtest.h>

#include "tests/game/minigames/RadioactiveStone/RadioactiveStoneFixture.h"

namespace radioactivestonetest {
namespace {

class RadioactiveStoneLevels : public RadioactiveStoneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RadioactiveStoneLevels, RightDecisionsEarnEightyEachThenFinishASecondAfterTheSecond) {
  StartAuthored(GetParam());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 2));
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 80", "stage true", "score 80", "stage true", "finish true", "score 50",
                                               "finish delay 0.60"}))
      << "the 50 is the framework's end-of-game score; " << ContractJoined();
  double second = -1;
  int seen = 0;
  for (const auto& e : Contract())
    if (e.text == "score 80" && ++seen == 2) second = e.time;
  EXPECT_NEAR(TimeOf("finish true") - second, 1.0, 1.5 / 60);
}

TEST_P(RadioactiveStoneLevels, BlowingUpTheRadioactiveStoneKillsTheCustomerAndNeverFinishes) {
  StartAuthored(GetParam());
  Analyse(0);
  engine::Haptics::ClearCalls();
  const double decided = Decide(Radioactivity::False);
  ASSERT_GE(decided, 0);
  ASSERT_TRUE(AdvanceUntil([this] { return CustomerState() == "Death"; }, 1));
  EXPECT_NEAR(engine::Time::unscaledTime() - decided, 0.35, 1.5 / 60);
  const auto failure = HapticTimes(engine::HapticTypes::Failure);
  ASSERT_EQ(failure.size(), 1u);
  EXPECT_NEAR(failure[0] - decided, 0.35, 1.5 / 60);
  ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 1));
  EXPECT_NEAR(TimeOf("second chance opening") - decided, 1.0, 1.5 / 60);
  EXPECT_TRUE(Gameplay()->IsCompleted());
  EXPECT_FALSE(Stone(1)->gameObject()->activeSelf()) << "the last stone went with the customer";
  EXPECT_FALSE(Gameplay()->_container->activeSelf());
  // The second stone moves in behind the popup; the popup alone decides what follows.
  AdvanceUntil([] { return false; }, 4);
  EXPECT_EQ(Outcome(false), (std::vector<std::string>{"second chance opening", "stage true"})) << ContractJoined();
}

INSTANTIATE_TEST_SUITE_P(MaToMc, RadioactiveStoneLevels, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace radioactivestonetest
