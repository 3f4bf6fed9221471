// The antique, art piece and katana games through the app, one remote order of all their
// levels: each level won in win mode and lost at the second-chance popup in lose mode by its
// scripted player, none skipped, and no error beyond those by design.
#include <gtest/gtest.h>

#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::vector<OrderedLevel> Order = {
    {"Wa", "Fakeantics"}, {"AFa", "ArtPiece"}, {"AFb", "ArtPiece"}, {"AFc", "ArtPiece"}, {"AGa", "FakeKatana"}};

class RubBrushAndCutGamesThroughTheApp : public AppFixture {};

TEST_F(RubBrushAndCutGamesThroughTheApp, WinsEveryLevelInWinMode) {
  ExpectEveryLevelWon(RunLevels(IdsOf(Order), "win", static_cast<int>(Order.size())), Order);
}

TEST_F(RubBrushAndCutGamesThroughTheApp, LosesEveryLevelInLoseMode) {
  ExpectLostWhereLevelsCanFail(RunLevels(IdsOf(Order), "lose", static_cast<int>(Order.size())), Order);
}

}  // namespace
}  // namespace apptest
