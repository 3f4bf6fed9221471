// The decision mini-games through the app, one remote order of all their levels: each level
// won in win mode and lost in lose mode by its scripted player, none skipped, and no error
// beyond those by design.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

struct Level {
  const char* id;
  const char* kind;
};

const std::vector<Level> Levels = {{"La", "FakeID"},           {"Na", "GoldenBite"},       {"Ma", "RadioactiveStone"},
                                   {"Mb", "RadioactiveStone"}, {"Mc", "RadioactiveStone"}, {"Sa", "FindTheReal"},
                                   {"Sb", "FindTheReal"},      {"Sc", "FindTheReal"}};

std::vector<std::string> Ids() {
  std::vector<std::string> ids;
  for (const auto& level : Levels) ids.push_back(level.id);
  return ids;
}

std::string Line(std::size_t index, const Level& level, const char* outcome) {
  return "level " + std::to_string(index + 1) + " (" + level.id + ", " + level.kind + ") " + outcome;
}

class DecisionGamesThroughTheApp : public AppFixture {};

TEST_F(DecisionGamesThroughTheApp, WinsEveryLevelInWinMode) {
  const auto run = RunLevels(Ids(), "win", static_cast<int>(Levels.size()));
  ASSERT_EQ(run.status, 0) << run.err;
  for (std::size_t i = 0; i < Levels.size(); ++i) EXPECT_TRUE(run.Has(Line(i, Levels[i], "won"))) << Line(i, Levels[i], "won") << "\n" << run.out;
  EXPECT_EQ(run.Summary("won"), static_cast<long>(Levels.size()));
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

TEST_F(DecisionGamesThroughTheApp, LosesEveryLevelInLoseMode) {
  const auto run = RunLevels(Ids(), "lose", static_cast<int>(Levels.size()));
  ASSERT_EQ(run.status, 0) << run.err;
  for (std::size_t i = 0; i < Levels.size(); ++i) EXPECT_TRUE(run.Has(Line(i, Levels[i], "lost"))) << Line(i, Levels[i], "lost") << "\n" << run.out;
  EXPECT_EQ(run.Summary("lost"), static_cast<long>(Levels.size())) << run.out;
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.LinesWith("second-chance popup opened").size(), Levels.size()) << run.out;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

}  // namespace
}  // namespace apptest
