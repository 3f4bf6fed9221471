// The item offers and the gift box through the app: an item offer for a video over level 1,
// the gift box after level 2 and an item offer for money over level 3 of the remote order.
// A losing play declines each (statuses unchanged, the no-thanks events stored with the
// game's progress); a winning play wins the one locked item at the first offer and the others
// find nothing left to offer; an offer for money bought in a winning play spends its price.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::vector<std::string> OfferOrder = {"6Aa", "Ab2", "4Ac"};

class RewardOffersThroughTheApp : public AppFixture {
 protected:
  // Every analytics line of the event, each of which carries the level it was sent in.
  std::size_t EventsWithProgress(const std::string& name) const {
    std::istringstream in(Read(data / "events.jsonl"));
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);) {
      if (line.find("\"source\":\"analytics\"") == std::string::npos ||
          line.find("\"name\":\"" + name + "\"") == std::string::npos)
        continue;
      EXPECT_NE(line.find("\"LevelIndex\""), std::string::npos) << line;
      EXPECT_NE(line.find("\"LevelTag\""), std::string::npos) << line;
      ++n;
    }
    return n;
  }
  int Stored(const char* key) const {
    const auto settings = Settings();
    return settings.contains(key) && settings[key].contains("i") ? settings[key]["i"].get<int>() : -1;
  }
};

TEST_F(RewardOffersThroughTheApp, ALosingPlayDeclinesEveryOfferAndKeepsTheItemLocked) {
  const auto run = RunLevels(OfferOrder, "lose", 3);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
  EXPECT_EQ(run.LinesWith("opened before level").size() + run.LinesWith("opened after level").size(), 3u) << run.out;
  for (const char* opened : {"micro-game RewardedObjectPopupItemRW opened before level 1 (Aa, FakeDetector)",
                             "micro-game MysteryBox opened after level 2 (Ab, FakeDetector)",
                             "micro-game RewardedObjectPopupItemWithMoney opened before level 3 (Ac, FakeDetector)"})
    EXPECT_TRUE(run.Has(opened)) << opened << "\n" << run.out;
  for (const char* kind : {"RewardedObjectPopupItemRW", "MysteryBox", "RewardedObjectPopupItemWithMoney"}) {
    const auto closed = run.LinesWith(std::string("micro-game ") + kind + " closed");
    ASSERT_EQ(closed.size(), 1u) << kind << "\n" << run.out;
    EXPECT_NE(closed[0].find("(not rewarded): paid 0 money"), std::string::npos) << closed[0];
  }
  EXPECT_EQ(Stored("FakeDetector_RewardedItem_0"), 0) << "Selected";
  EXPECT_EQ(Stored("FakeDetector_RewardedItem_1"), 2) << "still locked";
  EXPECT_EQ(EventsWithProgress("UI_Button_ItemPop_NoThanks"), 1u);
  EXPECT_EQ(EventsWithProgress("UI_Button_GiftBox_NoThanks"), 1u);
  EXPECT_EQ(EventsWithProgress("UI_Button_Item_NoThanks"), 1u);
}

TEST_F(RewardOffersThroughTheApp, AWinningPlayWinsTheItemAtTheFirstOfferAndTheOthersDoNotOpen) {
  const auto run = RunLevels(OfferOrder, "win", 3);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
  EXPECT_EQ(run.LinesWith("opened before level").size() + run.LinesWith("opened after level").size(), 1u) << run.out;
  EXPECT_TRUE(run.Has("micro-game RewardedObjectPopupItemRW opened before level 1 (Aa, FakeDetector)")) << run.out;
  const auto closed = run.LinesWith("micro-game RewardedObjectPopupItemRW closed");
  ASSERT_EQ(closed.size(), 1u) << run.out;
  EXPECT_NE(closed[0].find("(rewarded): paid 0 money, item 1 selected"), std::string::npos) << closed[0];
  EXPECT_EQ(Stored("FakeDetector_RewardedItem_1"), 0) << "Selected";
  EXPECT_EQ(Stored("FakeDetector_RewardedItem_0"), 1) << "Unlock";
  EXPECT_EQ(EventsWithProgress("UI_Button_Rewarded_ItemPop"), 1u);
  for (int level = 1; level <= 3; ++level)
    EXPECT_TRUE(run.Has("level " + std::to_string(level) + " (A")) << run.out;
  EXPECT_EQ(run.Summary("won"), 3) << run.out;
}

TEST_F(RewardOffersThroughTheApp, AWinningPlayBuysTheOfferForMoneyWithTheBankedMoney) {
  const auto saved = data;
  data = Folder() / "baseline";
  const auto baseline = RunLevels({"Aa", "Ab"}, "win", 2);
  ASSERT_EQ(baseline.status, 0) << baseline.err;
  const long baselineMoney = baseline.Summary("money");
  data = saved;

  const auto run = RunLevels({"Aa", "4Ab"}, "win", 2);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
  EXPECT_TRUE(run.Has("micro-game RewardedObjectPopupItemWithMoney opened before level 2 (Ab, FakeDetector)")) << run.out;
  const auto closed = run.LinesWith("micro-game RewardedObjectPopupItemWithMoney closed");
  ASSERT_EQ(closed.size(), 1u) << run.out;
  EXPECT_NE(closed[0].find("(rewarded): paid -400 money, item 1 selected"), std::string::npos) << closed[0];
  EXPECT_EQ(Stored("FakeDetector_RewardedItem_1"), 0) << "Selected";
  // The first-level gift of 500 and the banked level money, less the price.
  EXPECT_EQ(run.Summary("money"), baselineMoney - 400) << run.out;
  EXPECT_EQ(Stored("__SCORESAVEKEY__"), baselineMoney - 400);
  EXPECT_EQ(EventsWithProgress("UI_Button_Item_Buy"), 1u);
}

}  // namespace
}  // namespace apptest
