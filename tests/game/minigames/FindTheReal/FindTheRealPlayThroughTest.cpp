// Every level of the shell game (one scene for all) through the real host and contract: the
// real box chosen, the customer claps and the finish is asked a second after the tap with a
// 1.5 s delay and no score of the game's own; another box chosen, it opens and shows its item
// and the second-chance popup opens 2.5 s after the tap.
#include <gtest/gtest.h>

#include "tests/game/minigames/FindTheReal/FindTheRealFixture.h"

namespace findtherealtest {
namespace {

struct ChoiceCase {
  const char* name;
  int level;
  bool real;
};

class FindTheRealChoice : public FindTheRealFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(FindTheRealChoice, TheChosenBoxDecidesTheLevel) {
  const auto& c = GetParam();
  StartAuthored(c.level);
  ASSERT_EQ(Gameplay()->_boxList.size(), 3u);
  ASSERT_TRUE(Box(1)->IsReal) << "the middle box is the real one";
  FirstTouch();
  UntilShuffled();
  const std::size_t chosen = c.real ? 1 : 0;
  TapBox(chosen);
  ASSERT_GE(tappedAt, 0) << "the tap after the shuffle counts";
  EXPECT_EQ(BoxState(chosen), "Open");
  ASSERT_TRUE(AdvanceUntil([&] { return ItemShown(chosen); }, 2)) << "the chosen box shows its item";
  if (c.real) {
    ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
    EXPECT_EQ(Gameplay() ? Gameplay()->_customerAnimator->GetCurrentAnimatorStateInfo(0).name : "Clap", "Clap");
    EXPECT_NEAR(TimeOf("finish true") - tappedAt, 1.0, 1.5 / 60);
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"finish true", "score 50", "finish delay 1.50"}))
        << "the 50 is the framework's end-of-game score; " << ContractJoined();
  } else {
    ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 4)) << ContractJoined();
    EXPECT_NEAR(TimeOf("second chance opening") - tappedAt, 2.5, 1.5 / 60);
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"second chance opening"})) << ContractJoined();
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, FindTheRealChoice,
                         ::testing::Values(ChoiceCase{"SaReal", 0, true}, ChoiceCase{"SaOther", 0, false},
                                           ChoiceCase{"SbReal", 1, true}, ChoiceCase{"SbOther", 1, false},
                                           ChoiceCase{"ScReal", 2, true}, ChoiceCase{"ScOther", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace findtherealtest
