// The levels of the broken vases, the product line, the electronics check and the atoms through
// the app, in one remote order: each won in win mode and, in lose mode, lost (second-chance
// popup) by its scripted player, the product line (which cannot be lost) won; none skipped, and
// no error beyond those by design.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::vector<OrderedLevel>& Order() {
  static const std::vector<OrderedLevel> order = {
      {"Xa", "BrokenVase", true},
      {"Xb", "BrokenVase", true},
      {"Za", "ProductLine", false},
      {"ACa", "ElectronicsChecker", true},
      {"ACb", "ElectronicsChecker", true},
      {"ACc", "ElectronicsChecker", true},
      {"ADa", "AtomMaster", true},
      {"ADb", "AtomMaster", true},
      {"ADc", "AtomMaster", true},
  };
  return order;
}

class CheckerGamesThroughTheApp : public AppFixture {};

TEST_F(CheckerGamesThroughTheApp, WinsEveryLevelInWinMode) {
  ExpectEveryLevelWon(RunLevels(IdsOf(Order()), "win", static_cast<int>(Order().size())), Order());
}

TEST_F(CheckerGamesThroughTheApp, LosesEveryLevelThatCanBeLostInLoseMode) {
  ExpectLostWhereLevelsCanFail(RunLevels(IdsOf(Order()), "lose", static_cast<int>(Order().size())), Order());
}

}  // namespace
}  // namespace apptest
