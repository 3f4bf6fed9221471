// The magnet, DNA, skeleton, unboxing and packing games through the app, one remote order of
// every level of each: all won in win mode; in lose mode all lost at the second-chance popup but
// the magnet and packing games, which cannot fail and win; none skipped, and no error beyond
// those by design. The built-in order now plays the magnet game's level 23.
#include <gtest/gtest.h>

#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::vector<OrderedLevel> Order = {
    {"AHa", "LightweightFake", false}, {"AJa", "DNAPuzzle"},      {"AJb", "DNAPuzzle"},   {"AJc", "DNAPuzzle"},
    {"AKa", "SkeletonExpert"},         {"AKb", "SkeletonExpert"}, {"AMa", "SadUnboxing"}, {"AMb", "SadUnboxing"},
    {"ANa", "FakeSaber", false},
};

class DragAndPlaceGamesThroughTheApp : public AppFixture {};

TEST_F(DragAndPlaceGamesThroughTheApp, WinsEveryLevelInWinMode) {
  const auto run = RunLevels(IdsOf(Order), "win", static_cast<int>(Order.size()));
  ExpectEveryLevelWon(run, Order);
}

TEST_F(DragAndPlaceGamesThroughTheApp, LosesEveryLevelThatCanFailInLoseMode) {
  const auto run = RunLevels(IdsOf(Order), "lose", static_cast<int>(Order.size()));
  ExpectLostWhereLevelsCanFail(run, Order);
}

TEST_F(DragAndPlaceGamesThroughTheApp, TheBuiltInOrderPlaysLevelTwentyThree) {
  const auto run = Run({"--autoplay", "win", "--levels", "23", "--log-level", "error"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Has("level 23 (AHa, LightweightFake) won")) << run.out;
  EXPECT_FALSE(run.Has("(AHa, LightweightFake) skipped"));
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

}  // namespace
}  // namespace apptest
