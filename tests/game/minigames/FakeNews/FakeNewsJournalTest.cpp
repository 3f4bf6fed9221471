// The newspaper level through the real host and contract: the player's play (to a win, and in
// a failure play that still wins) reports three stages true, the last at once followed by the
// man's "Happy" and the finish, closed 0.7 s later; without matches nothing ends it; the host's
// pause inside the wait after a paper ends that wait with what remained.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeNews/FakeNewsFixture.h"

namespace fakenewstest {
namespace {

constexpr double Frame = 1.0 / 60;

class FakeNewsJournal : public FakeNewsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FakeNewsJournal, ThreeStagesThenTheManIsHappyAndTheFinish) {
  StartAuthored();
  ASSERT_TRUE(PlayToEnd(GetParam(), 60)) << ContractJoined();
  Advance(1);
  auto outcome = Outcome();
  std::erase_if(outcome, [](const std::string& e) { return e.rfind("finish delay", 0) == 0; });
  EXPECT_EQ(outcome, (std::vector<std::string>{"stage true", "stage true", "stage true", "finish true", "score 50"}));
  EXPECT_NEAR(FinishDelay(), 0.7, 2 * Frame);
  EXPECT_EQ(State(Level()->_manAnimator.Get()), "Happy");
  ASSERT_GE(Contract().size(), 4u);
  EXPECT_EQ(Contract()[3].text, "finish true");
  EXPECT_NEAR(Contract()[3].time, Contract()[2].time, 1e-9) << "the last stage, then at once the finish";
}

INSTANTIATE_TEST_SUITE_P(Plays, FakeNewsJournal, ::testing::Bool(),
                         [](const auto& info) { return info.param ? std::string("Win") : std::string("Lose"); });

TEST_F(FakeNewsFixture, NothingEndsTheLevelWithoutMatches) {
  StartAuthored();
  Advance(30);
  EXPECT_TRUE(Contract().empty()) << ContractJoined();
  EXPECT_FALSE(Bar().IsFilling());
}

TEST_F(FakeNewsFixture, APauseInTheWaitAfterAPaperEndsTheWaitWithWhatRemained) {
  StartAuthored();
  LayPart({0, 0, 0});
  UntilPaperDone();
  Advance(0.4);  // half of the 0.8 s before the next paper
  Pause();
  Advance(5);
  EXPECT_FALSE(Has("stage true"));
  Resume();
  const double resumedAt = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("stage true"); }, 2));
  EXPECT_NEAR(TimeOf("stage true") - resumedAt, 0.4, 3 * Frame);
  UntilOpen(1);
  EXPECT_NEAR(engine::Time::unscaledTime() - TimeOf("stage true"), 0.6, 3 * Frame);
}

}  // namespace
}  // namespace fakenewstest
