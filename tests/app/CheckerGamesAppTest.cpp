// The levels of the electronics check through the app, in one remote order: each won in win
// mode and lost (second-chance popup) in lose mode by its scripted player, none skipped, and
// no error beyond those by design.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::vector<OrderedLevel>& Order() {
  static const std::vector<OrderedLevel> order = {
      {"ACa", "ElectronicsChecker", true},
      {"ACb", "ElectronicsChecker", true},
      {"ACc", "ElectronicsChecker", true},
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
