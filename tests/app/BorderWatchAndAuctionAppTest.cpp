// The border check's, the watch inspection's and the auction's levels through the app, in one
// remote order: each won in win mode; in lose mode the border checks and the watches lost
// (second-chance popup) and the auctions, which cannot be lost, won; none skipped, the
// auction's button events in the events file, and no error beyond those by design.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

constexpr std::size_t Auctions = 20;

const std::vector<OrderedLevel>& Order() {
  static const std::vector<OrderedLevel> order = [] {
    std::vector<OrderedLevel> levels;
    for (const char* id : {"Oa", "Ob", "Oc"}) levels.push_back({id, "PassportsPlease", true});
    for (const char* id : {"Pa", "Pb"}) levels.push_back({id, "FakeWatch", true});
    for (char variant = 'a'; variant <= 't'; ++variant) levels.push_back({std::string("R") + variant, "AuctionSale", false});
    return levels;
  }();
  return order;
}

// How often each of the auction's button events reached the analytics platform, by the data
// folder's events file (the game-analytics copies are not counted).
std::size_t TimesSent(const std::filesystem::path& data, const std::string& name) {
  std::size_t n = 0;
  std::ifstream in(data / "events.jsonl");
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    const auto e = nlohmann::json::parse(line);
    if (e.value("source", "") == "analytics" && e.value("name", "") == name) ++n;
  }
  return n;
}

class BorderWatchAndAuctionThroughTheApp : public AppFixture {};

TEST_F(BorderWatchAndAuctionThroughTheApp, WinsEveryLevelInWinMode) {
  const auto run = RunLevels(IdsOf(Order()), "win", static_cast<int>(Order().size()));
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectEveryLevelWon(run, Order());
  // Each auction: the first item's first bid accepted, the second item declined twice and
  // sold through the rewarded button.
  for (const char* name : {"UI_Button_Accept_First", "UI_Button_NextOffer_Third", "UI_Button_NextOffer_Fourth", "UI_Button_GetThousand_Second"})
    EXPECT_EQ(TimesSent(data, name), Auctions) << name;
}

TEST_F(BorderWatchAndAuctionThroughTheApp, LosesTheInspectionsAndWinsTheAuctionsInLoseMode) {
  const auto run = RunLevels(IdsOf(Order()), "lose", static_cast<int>(Order().size()));
  ASSERT_EQ(run.status, 0) << run.err;
  ExpectLostWhereLevelsCanFail(run, Order());
  // Each auction: both items declined twice and their last offers accepted.
  for (const char* name : {"UI_Button_NextOffer_First", "UI_Button_NextOffer_Second", "UI_Button_Accept_Third", "UI_Button_NextOffer_Third",
                           "UI_Button_NextOffer_Fourth", "UI_Button_Accept_Sixth"})
    EXPECT_EQ(TimesSent(data, name), Auctions) << name;
  EXPECT_EQ(TimesSent(data, "UI_Button_GetThousand_First") + TimesSent(data, "UI_Button_GetThousand_Second"), 0u);
}

}  // namespace
}  // namespace apptest
