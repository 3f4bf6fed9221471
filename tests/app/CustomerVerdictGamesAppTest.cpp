// The customer-and-verdict mini-games through the app, one remote order of all their levels
// (the acid necklaces, the earpods, the shirts to iron, the profile photo and the robot
// vacuums): each level won in win mode and lost in lose mode by its scripted player, none
// skipped, and no error beyond those by design.
#include <gtest/gtest.h>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::vector<OrderedLevel> Order = {{"AIa", "AcidNecklace"}, {"ALa", "EarpodTester"},       {"ALb", "EarpodTester"},
                                         {"AOa", "IronTshirt"},   {"AOb", "IronTshirt"},         {"APa", "TimberPhotoChecker"},
                                         {"AQa", "RoombaRope"},   {"AQb", "RoombaRope"}};

class CustomerVerdictGamesThroughTheApp : public AppFixture {};

TEST_F(CustomerVerdictGamesThroughTheApp, WinsEveryLevelInWinMode) {
  ExpectEveryLevelWon(RunLevels(IdsOf(Order), "win", static_cast<int>(Order.size())), Order);
}

TEST_F(CustomerVerdictGamesThroughTheApp, LosesEveryLevelInLoseMode) {
  ExpectLostWhereLevelsCanFail(RunLevels(IdsOf(Order), "lose", static_cast<int>(Order.size())), Order);
}

}  // namespace
}  // namespace apptest
