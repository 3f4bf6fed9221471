// The border check's, the watch inspection's and the auction's levels through the app, in one
// remote order: each won in win mode; in lose mode the border checks and the watches lost
// (second-chance popup) and the auctions, which cannot be lost, won; none skipped, the
// auction's button events in the events file, and no error beyond those by design.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"

#include <fstream>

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
    for (char variant = 'a'; variant <= 't'; ++variant) entries.push_back({std::string("R") + variant, "AuctionSale", false});
    return entries;
  }();
  return order;
}

std::vector<std::string> Ids() {
  std::vector<std::string> ids;
  for (const auto& e : Order()) ids.push_back(e.id);
  return ids;
}

// The names of the auction's button events in the data folder's events file, in order.
std::vector<std::string> ButtonEvents(const std::filesystem::path& data) {
  std::vector<std::string> names;
  std::ifstream in(data / "events.jsonl");
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const auto e = nlohmann::json::parse(line);
    const std::string name = e.value("name", "");
    if (name.rfind("UI_Button_", 0) == 0) names.push_back(name);
  }
  return names;
}

std::size_t CountOf(const std::vector<std::string>& names, const std::string& name) {
  return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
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
  // Each auction: the first item's first bid accepted, the second item declined twice and
  // sold through the rewarded button.
  const auto events = ButtonEvents(data);
  for (const char* name : {"UI_Button_Accept_First", "UI_Button_NextOffer_Third", "UI_Button_NextOffer_Fourth", "UI_Button_GetThousand_Second"})
    EXPECT_EQ(CountOf(events, name), 20u) << name;
}

TEST_F(BorderWatchAndAuctionThroughTheApp, LosesTheInspectionsAndWinsTheAuctionsInLoseMode) {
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
  // Each auction: both items declined twice and their last offers accepted.
  const auto events = ButtonEvents(data);
  for (const char* name : {"UI_Button_NextOffer_First", "UI_Button_NextOffer_Second", "UI_Button_Accept_Third", "UI_Button_NextOffer_Third",
                           "UI_Button_NextOffer_Fourth", "UI_Button_Accept_Sixth"})
    EXPECT_EQ(CountOf(events, name), 20u) << name;
}

}  // namespace
}  // namespace apptest
