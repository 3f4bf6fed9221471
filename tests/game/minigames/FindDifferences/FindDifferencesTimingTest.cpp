// The waits: the hint comes at 1.8 s on the last difference and no tap counts before 2.1 s;
// two misses within a second give one hint and one warning haptic, a miss after it another;
// a pause inside the opening or the finish wait holds the wait for as long as it lasts.
#include <gtest/gtest.h>

#include "tests/game/minigames/FindDifferences/FindDifferencesFixture.h"

namespace finddifferencestest {
namespace {

class FindDifferencesTimingTest : public FindDifferencesFixture {};

TEST_F(FindDifferencesTimingTest, TheHintComesAtOnePointEightOnTheLastDifferenceOnly) {
  Start(0, true);
  const std::size_t last = Count() - 1;
  ASSERT_TRUE(AdvanceUntil([this, last] { return State(last) == "Hint"; }, 3));
  EXPECT_NEAR(Since(), 1.8, Frame);
  for (std::size_t i = 0; i < last; ++i) EXPECT_EQ(State(i), "Idle") << i;
}

TEST_F(FindDifferencesTimingTest, NoTapCountsBeforeTwoPointOneSeconds) {
  Start(0, true);
  // The loading screen covers the first 1.7 s; taps after it reach the game.
  ASSERT_TRUE(AdvanceUntil([] { return !engine::Engine::Instance().scene().FindObjectOfType<MiniGameSystem::UI::LoadingScreenController>(); }, 3));
  engine::Haptics::ClearCalls();
  TapDifference(0);
  Miss();
  ASSERT_LT(Since(), 2.1);
  EXPECT_EQ(Counter(), "0/5");
  EXPECT_TRUE(engine::Haptics::calls().empty());
  EXPECT_TRUE(Diff(0)->_inputHandler->gameObject()->activeSelf());
  ASSERT_TRUE(AdvanceUntil([this] { return Diff(0)->InputEnabled(); }, 1));
  EXPECT_NEAR(Since(), 2.1, Frame);
  TapDifference(0);
  EXPECT_EQ(Counter(), "1/5");
  EXPECT_EQ(HapticCount(engine::HapticTypes::Warning), 0) << "the tap reached the difference alone, not the miss area behind it";
  EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1);
}

TEST_F(FindDifferencesTimingTest, TwoMissesWithinASecondGiveOneHintAndOneWarning) {
  StartPlaying(0);
  const std::size_t last = Count() - 1;
  AdvanceUntil([] { return false; }, 0.6);  // the opening's hint has played out
  engine::Haptics::ClearCalls();
  Miss();
  const double firstMiss = engine::Time::unscaledTime();
  ASSERT_EQ(State(last), "Hint");
  EXPECT_LT(StateTime(last), 0.1f) << "a fresh hint";
  AdvanceUntil([] { return false; }, 0.4);
  Miss();
  EXPECT_EQ(HapticCount(engine::HapticTypes::Warning), 1);
  EXPECT_GT(StateTime(last), 0.5f) << "the hint was not started again";
  ASSERT_TRUE(AdvanceUntil([&] { return engine::Time::unscaledTime() - firstMiss > 1.0 + Frame; }, 2));
  Miss();
  EXPECT_EQ(HapticCount(engine::HapticTypes::Warning), 2) << "a miss after the wait counts";
  EXPECT_LT(StateTime(last), 0.1f);
  EXPECT_EQ(Counter(), "0/5") << "misses find nothing";
  EXPECT_TRUE(Outcome().empty());
}

TEST_F(FindDifferencesTimingTest, APauseInsideTheOpeningHoldsItsWait) {
  Start(0, true);
  const std::size_t last = Count() - 1;
  AdvanceUntil([] { return false; }, 1.0);
  Pause();
  AdvanceUntil([] { return false; }, 2.0);
  EXPECT_EQ(State(last), "Idle");
  Resume();
  ASSERT_TRUE(AdvanceUntil([this, last] { return State(last) == "Hint"; }, 3));
  EXPECT_NEAR(Since(), 1.8 + 2.0, 2 * Frame);
  ASSERT_TRUE(AdvanceUntil([this] { return Diff(0)->InputEnabled(); }, 1));
  EXPECT_NEAR(Since(), 2.1 + 2.0, 2 * Frame);
}

TEST_F(FindDifferencesTimingTest, APauseInsideTheFinishWaitHoldsItAndTheGameStillFinishes) {
  StartPlaying(0);
  for (std::size_t i = 0; i < Count(); ++i) TapDifference(i);
  const double lastFound = engine::Time::unscaledTime();
  AdvanceUntil([] { return false; }, 0.5);
  Pause();
  AdvanceUntil([] { return false; }, 2.0);
  EXPECT_FALSE(Has("finish true"));
  Resume();
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  EXPECT_NEAR(TimeOf("finish true") - lastFound, 1.8 + 2.0, 2 * Frame);
  EXPECT_EQ(OutcomeWithDelay(0.01), (std::vector<std::string>{"finish true", "score 50", "finish delay"})) << ContractJoined();
}

}  // namespace
}  // namespace finddifferencestest
