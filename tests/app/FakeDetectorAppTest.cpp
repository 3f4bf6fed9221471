// The shoe inspection's levels through the app: each won in win mode and lost in lose mode by
// its scripted player, with micro-game numbers around an entry, and no error beyond those by
// design.
#include <gtest/gtest.h>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

class FakeDetectorThroughTheApp : public AppFixture {};

TEST_F(FakeDetectorThroughTheApp, WinsEveryLevelInWinMode) {
  const auto run = RunLevels({"Aa", "2Ab1", "Ac"}, "win", 3);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* level : {"level 1 (Aa, FakeDetector) won", "level 2 (Ab, FakeDetector) won", "level 3 (Ac, FakeDetector) won"})
    EXPECT_TRUE(run.Has(level)) << level << "\n" << run.out;
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

TEST_F(FakeDetectorThroughTheApp, LosesEveryLevelInLoseMode) {
  const auto run = RunLevels({"Aa", "Ab", "Ac"}, "lose", 3);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Summary("lost"), 3) << run.out;
  EXPECT_EQ(run.LinesWith("second-chance popup opened").size(), 3u) << run.out;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

}  // namespace
}  // namespace apptest
