// Finding the differences through the real host and contract, on both levels: the counter
// reads 0/N at the start and counts each find up to N/N, the bar ends at 1, a found spot does
// not count again, a difference without an animator counts, every find but the last plays
// the success haptic and the last plays only the finish's, the outro starts at the last find
// and the game finishes as a success (0.01 s delay) 1.8 s later, with no stage or score of
// its own.
#include <gtest/gtest.h>

#include "game/minigames/MiniGames.h"
#include "tests/game/minigames/FindDifferences/FindDifferencesFixture.h"

namespace finddifferencestest {
namespace {

struct LevelCase {
  const char* name;
  int level;
  std::size_t differences;
};

class FindDifferencesLevels : public FindDifferencesFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(FindDifferencesLevels, EachFindCountsUpAndTheLastFinishesASuccess) {
  const auto& c = GetParam();
  StartPlaying(c.level);
  const std::size_t n = Count();
  ASSERT_EQ(n, c.differences);
  const std::string total = std::to_string(n);
  EXPECT_EQ(Counter(), "0/" + total);
  engine::Haptics::ClearCalls();
  double lastFound = -1;
  for (std::size_t i = 0; i < n; ++i) {
    AdvanceUntil([] { return false; }, 0.25);  // past the haptics' priority window
    TapDifference(i);
    EXPECT_EQ(Counter(), std::to_string(i + 1) + "/" + total) << "difference " << i;
    EXPECT_FLOAT_EQ(Bar(), static_cast<float>(i + 1) / static_cast<float>(n));
    EXPECT_FALSE(Diff(i)->_inputHandler->gameObject()->activeSelf());
    if (Diff(i)->_modelAnimator) {
      EXPECT_EQ(State(i), "Tap");
    }
    EXPECT_EQ(HapticCount(engine::HapticTypes::Success), static_cast<int>(i + 1)) << "one success haptic a find";
    if (i == 0) {
      AdvanceUntil([] { return false; }, 0.25);
      TapDifference(0);
      EXPECT_EQ(Counter(), "1/" + total) << "a found spot does not count again";
      EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1);
    }
    lastFound = engine::Time::unscaledTime();
  }
  EXPECT_FLOAT_EQ(Bar(), 1.0f);
  EXPECT_TRUE(Ctrl()->GameFinished());
  EXPECT_FALSE(Ctrl()->_bar->_barParent->activeSelf()) << "the bar hides";
  EXPECT_EQ(Ctrl()->_environmentAnimator->GetCurrentAnimatorStateInfo(0).name, "Outro");
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  EXPECT_NEAR(TimeOf("finish true") - lastFound, 1.8, Frame);
  EXPECT_EQ(HapticCount(engine::HapticTypes::Success), static_cast<int>(n)) << "the last find plays only the finish's";
  EXPECT_EQ(OutcomeWithDelay(0.01), (std::vector<std::string>{"finish true", "score 50", "finish delay"}))
      << "the 50 is the framework's end-of-game score; " << ContractJoined();
}

INSTANTIATE_TEST_SUITE_P(Levels, FindDifferencesLevels,
                         ::testing::Values(LevelCase{"Ba", 0, 5}, LevelCase{"BbWithADifferenceWithoutAnimator", 1, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

class FindDifferencesPlayTest : public FindDifferencesFixture {};

TEST_F(FindDifferencesPlayTest, TheHintGoesToTheLastRemainingInAuthoredOrder) {
  StartPlaying(0);
  const std::size_t last = Count() - 1;
  EXPECT_EQ(State(last), "Hint") << "the opening's hint";
  TapDifference(last);
  AdvanceUntil([] { return false; }, 0.2);
  Miss();
  EXPECT_EQ(State(last - 1), "Hint");
  for (std::size_t i = 0; i + 1 < last; ++i) EXPECT_EQ(State(i), "Idle") << i;
}

TEST_F(FindDifferencesPlayTest, TheRecordsTwoLevelsAreAuthoredAndTheRunningControllerDiesWithItsGame) {
  Start();
  const auto* listed = MiniGames::FindMiniGame(GameData::MiniGameTypes::FindDifferences);
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(static_cast<std::size_t>(listed->LevelCount), Ctrl()->_levels.size());
  EXPECT_FALSE(listed->CanFail);
  EXPECT_EQ(Controller::Instance.Get(), Ctrl());
  ASSERT_TRUE(PlayToEnd(false));
  EXPECT_TRUE(Has("finish true")) << "two misses first, then a win";
  ASSERT_TRUE(AdvanceUntil([] { return !Controller::Instance; }, 10)) << "destroyed after its finish";
}

}  // namespace
}  // namespace finddifferencestest
