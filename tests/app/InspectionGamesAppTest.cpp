// The levels of the picture, credit-card, sunglasses and car inspections through the app, in
// one remote order: each won in win mode and, in lose mode, lost (the car inspection, which
// cannot be lost, won), with no error beyond those by design.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::vector<OrderedLevel>& Order() {
  static const std::vector<OrderedLevel> order = {
      {"Ya", "PictureOrReal", true},
      {"Yb", "PictureOrReal", true},
      {"Yc", "PictureOrReal", true},
      {"AAa", "FakeCreditCard", true},
      {"AEa", "FakeSunglasses", true},
      {"ABa", "SuperFakeCar", false},
  };
  return order;
}

class InspectionGamesThroughTheApp : public AppFixture {};

TEST_F(InspectionGamesThroughTheApp, WinsEveryLevelInWinMode) {
  ExpectEveryLevelWon(RunLevels(IdsOf(Order()), "win", static_cast<int>(Order().size())), Order());
}

TEST_F(InspectionGamesThroughTheApp, LosesEveryLevelThatCanBeLostInLoseMode) {
  const auto run = RunLevels(IdsOf(Order()), "lose", static_cast<int>(Order().size()));
  ExpectLostWhereLevelsCanFail(run, Order());
}

}  // namespace
}  // namespace apptest
