// The watch inspection's levels through the app, on a remote level order: each won in win
// mode and lost (second-chance popup) in lose mode by its scripted player, none skipped, and
// no error beyond those by design.
#include <gtest/gtest.h>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

class FakeWatchThroughTheApp : public AppFixture {};

TEST_F(FakeWatchThroughTheApp, WinsEveryLevelInWinMode) {
  const auto run = RunLevels({"Pa", "Pb"}, "win", 2);
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* level : {"level 1 (Pa, FakeWatch) won", "level 2 (Pb, FakeWatch) won"})
    EXPECT_TRUE(run.Has(level)) << level << "\n" << run.out;
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

TEST_F(FakeWatchThroughTheApp, LosesTheInspectionsInLoseMode) {
  const auto run = RunLevels({"Pa", "Pb"}, "lose", 2);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Summary("lost"), 2) << run.out;
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.LinesWith("second-chance popup opened").size(), 2u) << run.out;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

}  // namespace
}  // namespace apptest
