// The cake-or-real, footprint, jewel, ring-detector and melting games through the app, one
// remote order of a level of each template: every level won in win mode; in lose mode every
// one but the melting game (which cannot fail) lost at the second-chance popup; none skipped,
// and no error beyond those by design. The built-in order plays their levels among the others.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

struct Level {
  const char* id;
  const char* kind;
  bool canFail;
};

const std::vector<Level> Levels = {
    {"Ea", "CakeOrReal", true},        {"Eb", "CakeOrReal", true},        {"Ec", "CakeOrReal", true},
    {"Ia", "FootprintDetector", true}, {"Ib", "FootprintDetector", true}, {"Ic", "FootprintDetector", true},
    {"Ja", "FakeJewel", true},         {"Jb", "FakeJewel", true},         {"Fa", "Proposal", true},
    {"Fb", "Proposal", true},          {"Fc", "Proposal", true},          {"Ka", "MeltingGoods", false},
};

std::vector<std::string> Ids() {
  std::vector<std::string> ids;
  for (const auto& level : Levels) ids.push_back(level.id);
  return ids;
}

std::string Line(std::size_t index, const Level& level, const char* outcome) {
  return "level " + std::to_string(index + 1) + " (" + level.id + ", " + level.kind + ") " + outcome;
}

class ToolGamesThroughTheApp : public AppFixture {};

TEST_F(ToolGamesThroughTheApp, WinsEveryLevelInWinMode) {
  const auto run = RunLevels(Ids(), "win", static_cast<int>(Levels.size()));
  ASSERT_EQ(run.status, 0) << run.err;
  for (std::size_t i = 0; i < Levels.size(); ++i) EXPECT_TRUE(run.Has(Line(i, Levels[i], "won"))) << Line(i, Levels[i], "won") << "\n" << run.out;
  EXPECT_EQ(run.Summary("won"), static_cast<long>(Levels.size()));
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

TEST_F(ToolGamesThroughTheApp, LosesEveryLevelThatCanFailInLoseMode) {
  const auto run = RunLevels(Ids(), "lose", static_cast<int>(Levels.size()));
  ASSERT_EQ(run.status, 0) << run.err;
  std::size_t failing = 0;
  for (std::size_t i = 0; i < Levels.size(); ++i) {
    const char* outcome = Levels[i].canFail ? "lost" : "won";
    failing += Levels[i].canFail ? 1 : 0;
    EXPECT_TRUE(run.Has(Line(i, Levels[i], outcome))) << Line(i, Levels[i], outcome) << "\n" << run.out;
  }
  EXPECT_EQ(run.Summary("lost"), static_cast<long>(failing)) << run.out;
  EXPECT_EQ(run.Summary("won"), static_cast<long>(Levels.size() - failing));
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.LinesWith("second-chance popup opened").size(), failing) << run.out;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

TEST_F(ToolGamesThroughTheApp, BuiltInOrderNowPlaysTheirLevels) {
  // Every level of the 32 of the built-in order, those of other built games included: none
  // is skipped.
  const auto run = Run({"--autoplay", "win", "--levels", "32"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line : {"level 17 (ADa, AtomMaster) won", "level 20 (Fa, Proposal) won", "level 29 (Ea, CakeOrReal) won",
                           "level 31 (Ib, FootprintDetector) won", "level 32 (Ja, FakeJewel) won"})
    EXPECT_TRUE(run.Has(line)) << line << "\n" << run.out;
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

}  // namespace
}  // namespace apptest
