// The vase game's two levels through the app, in a remote order (no built-in order names
// them): both won in win mode (a real vase called real, then the fake one called fake) and both
// lost at the second-chance popup in lose mode; none skipped, and no error beyond those by
// design.
#include <gtest/gtest.h>

#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::vector<OrderedLevel> Order = {{"Xa", "BrokenVase"}, {"Xb", "BrokenVase"}};

class BrokenVaseThroughTheApp : public AppFixture {};

TEST_F(BrokenVaseThroughTheApp, WinsBothLevelsInWinMode) {
  const auto run = RunLevels(IdsOf(Order), "win", static_cast<int>(Order.size()));
  ExpectEveryLevelWon(run, Order);
  EXPECT_EQ(run.LinesWith("BrokenVase: vase 2: called Fake").size(), Order.size()) << run.out;
}

TEST_F(BrokenVaseThroughTheApp, LosesBothLevelsInLoseMode) {
  const auto run = RunLevels(IdsOf(Order), "lose", static_cast<int>(Order.size()));
  ExpectLostWhereLevelsCanFail(run, Order);
  EXPECT_EQ(run.LinesWith("BrokenVase: vase 1: called Fake").size(), Order.size()) << run.out;
}

}  // namespace
}  // namespace apptest
