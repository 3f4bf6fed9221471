// Every serial-number level played by the game's own player through the real host and
// contract: a win finishes after 1 s; a loss (a wrong decision, or on the third level the
// time-out) costs 80 and opens the second chance 1 s later.
#include <gtest/gtest.h>

#include "tests/game/minigames/SerialNumber/SerialNumberFixture.h"

namespace serialnumbertest {
namespace {

constexpr double Frame = 1.0 / 60;

struct PlayCase {
  int level;
  bool success;
};

class SerialNumberJournal : public SerialNumberFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(SerialNumberJournal, ThePlayersEndInTheContract) {
  const auto [level, success] = GetParam();
  StartOn(level);
  ASSERT_TRUE(PlayToEnd(success, 60)) << ContractJoined();
  Advance(1.5);
  auto outcome = Outcome();
  std::erase_if(outcome, [](const std::string& e) { return e.rfind("finish delay", 0) == 0; });
  if (success) {
    EXPECT_EQ(outcome, (std::vector<std::string>{"finish true", "score 50"}));
    EXPECT_NEAR(FinishDelay(), 1.0, 2 * Frame);
    return;
  }
  EXPECT_EQ(outcome, (std::vector<std::string>{"score -80", "second chance opening"}));
  EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), 1.0, 2 * Frame);
  if (level == 2) {
    EXPECT_GE(TimeOf("score -80") - openedAt, 30.0) << "by the time-out";
    EXPECT_EQ(entered, 0);
  } else {
    EXPECT_EQ(entered, 1) << "by a wrong decision";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, SerialNumberJournal,
                         ::testing::Values(PlayCase{0, true}, PlayCase{0, false}, PlayCase{1, true}, PlayCase{1, false},
                                           PlayCase{2, true}, PlayCase{2, false}),
                         [](const auto& info) {
                           return std::string("V") + static_cast<char>('a' + info.param.level) + (info.param.success ? "_Win" : "_Lose");
                         });

}  // namespace
}  // namespace serialnumbertest
