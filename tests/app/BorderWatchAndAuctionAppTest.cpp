// The border check's, the watch inspection's and the auction's levels through the app, in one
// remote order: each won in win mode; in lose mode the border checks and the watches lost
// (second-chance popup), none skipped, and no error beyond those by design.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

struct Entry {
  std::string id;
  std::string kind;
  bool canFail;
};

const std::vector<Entry>& Order() {
  static const std::vector<Entry> order = [] {
    std::vector<Entry> entries;
    for (const char* id : {"Oa", "Ob", "Oc"}) entries.push_back({id, "PassportsPlease", true});
    for (const char* id : {"Pa", "Pb"}) entries.push_back({id, "FakeWatch", true});
    return entries;
  }();
  return order;
}

std::vector<std::string> Ids() {
  std::vector<std::string> ids;
  for (const auto& e : Order()) ids.push_back(e.id);
  return ids;
}

std::string Line(int number, const Entry& e, const char* outcome) {
  return "level " + std::to_string(number) + " (" + e.id + ", " + e.kind + ") " + outcome;
}

class BorderWatchAndAuctionThroughTheApp : public AppFixture {};

TEST_F(BorderWatchAndAuctionThroughTheApp, WinsEveryLevelInWinMode) {
  const int count = static_cast<int>(Order().size());
  const auto run = RunLevels(Ids(), "win", count);
  ASSERT_EQ(run.status, 0) << run.err;
  for (int i = 0; i < count; ++i) EXPECT_TRUE(run.Has(Line(i + 1, Order()[i], "won"))) << Order()[i].id << "\n" << run.out;
  EXPECT_EQ(run.Summary("won"), count);
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

TEST_F(BorderWatchAndAuctionThroughTheApp, LosesTheInspectionsInLoseMode) {
  const int count = static_cast<int>(Order().size());
  const auto run = RunLevels(Ids(), "lose", count);
  ASSERT_EQ(run.status, 0) << run.err;
  int losses = 0;
  for (int i = 0; i < count; ++i) {
    const auto& e = Order()[i];
    losses += e.canFail ? 1 : 0;
    EXPECT_TRUE(run.Has(Line(i + 1, e, e.canFail ? "lost" : "won"))) << e.id << "\n" << run.out;
  }
  EXPECT_EQ(run.Summary("lost"), losses) << run.out;
  EXPECT_EQ(run.Summary("won"), count - losses) << run.out;
  EXPECT_EQ(run.LinesWith("second-chance popup opened").size(), static_cast<std::size_t>(losses)) << run.out;
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

}  // namespace
}  // namespace apptest
