// The atom levels through the app, one remote order of ADa to ADc: each won in win mode and
// lost (second-chance popup) in lose mode by the game's scripted player, none skipped, and no
// error beyond those by design.
#include <gtest/gtest.h>

#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::vector<OrderedLevel> Order = {{"ADa", "AtomMaster"}, {"ADb", "AtomMaster"}, {"ADc", "AtomMaster"}};

class AtomMasterThroughTheApp : public AppFixture {};

TEST_F(AtomMasterThroughTheApp, WinsEveryLevelInWinMode) {
  ExpectEveryLevelWon(RunLevels(IdsOf(Order), "win", static_cast<int>(Order.size())), Order);
}

TEST_F(AtomMasterThroughTheApp, LosesEveryLevelInLoseMode) {
  ExpectLostWhereLevelsCanFail(RunLevels(IdsOf(Order), "lose", static_cast<int>(Order.size())), Order);
}

}  // namespace
}  // namespace apptest
