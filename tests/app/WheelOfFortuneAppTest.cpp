// The wheel of fortune through the app: named before levels 1 and 3 and after level 2 of the
// remote order, autoplayed in win, lose and mixed mode. It opens where it is named (not for a
// restarted attempt), the first mega spin of a winner gives the locked tool skin and later ones
// money, a loser keeps the item locked; the stored money is the levels' money plus what the
// wheels paid; the analytics file holds the wheel's events with the game's progress and one
// level end more per wheel. A monkey plays ten minutes on the same order without a fault.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::vector<std::string> WheelOrder = {"3Aa", "Ab3", "3Ac"};
const std::vector<std::string> PlainOrder = {"Aa", "Ab", "Ac"};

class WheelOfFortuneThroughTheApp : public AppFixture {
 protected:
  // The sum of the "paid N money" of the flow's closed wheels.
  static long Paid(const AppRun& run) {
    long paid = 0;
    for (const auto& line : run.LinesWith("micro-game Spinner closed")) paid += NumberAfter(line, "paid ");
    return paid;
  }
  std::size_t EventCount(const std::string& name) const {
    std::istringstream in(Read(data / "events.jsonl"));
    std::size_t n = 0;
    for (std::string line; std::getline(in, line);)
      if (line.find("\"source\":\"analytics\"") != std::string::npos &&
          line.find("\"name\":\"" + name + "\"") != std::string::npos)
        ++n;
    return n;
  }
  // Every line of the event carries the level it was sent in.
  bool EventsCarryProgress(const std::string& name) const {
    std::istringstream in(Read(data / "events.jsonl"));
    bool any = false;
    for (std::string line; std::getline(in, line);) {
      if (line.find("\"name\":\"" + name + "\"") == std::string::npos) continue;
      any = true;
      if (line.find("\"LevelIndex\"") == std::string::npos || line.find("\"LevelTag\"") == std::string::npos) return false;
    }
    return any;
  }
  // The same levels without wheels in a folder of their own: its stored money and level ends.
  std::pair<long, std::size_t> Baseline(const std::string& mode) {
    const auto saved = data;
    data = Folder() / "baseline";
    const auto run = RunLevels(PlainOrder, mode, 3);
    EXPECT_EQ(run.status, 0) << run.err;
    const auto result = std::make_pair(run.Summary("money"), EventCount("SDK_LevelComplete"));
    data = saved;
    return result;
  }
  static constexpr long FirstLevelGift = 500;
};

struct ModeCase {
  const char* mode;
  std::vector<const char*> opened;
  int wheelsClosed;
  bool itemWon;
};

class WheelModes : public WheelOfFortuneThroughTheApp, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(WheelModes, TheWheelOpensWhereItIsNamedAndPaysWhatTheFlowSays) {
  const auto& c = GetParam();
  const auto [baselineMoney, baselineLevelEnds] = Baseline(c.mode);
  const auto run = RunLevels(WheelOrder, c.mode, 3);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});

  std::vector<std::string> expected;
  for (const auto* line : c.opened) expected.emplace_back(line);
  EXPECT_EQ(run.LinesWith("micro-game Spinner opened"), expected) << run.out;
  const auto closed = run.LinesWith("micro-game Spinner closed");
  ASSERT_EQ(closed.size(), static_cast<std::size_t>(c.wheelsClosed)) << run.out;

  const auto settings = Settings();
  auto stored = [&settings](const char* key) {
    return settings.contains(key) && settings[key].contains("i") ? settings[key]["i"].get<int>() : -1;
  };
  if (c.itemWon) {
    EXPECT_NE(closed[0].find("(rewarded): paid"), std::string::npos) << closed[0];
    EXPECT_NE(closed[0].find("item 1 selected"), std::string::npos) << closed[0];
    for (std::size_t i = 1; i < closed.size(); ++i) EXPECT_EQ(closed[i].find("item"), std::string::npos) << closed[i];
    EXPECT_EQ(stored("FakeDetector_RewardedItem_1"), 0) << "Selected";
    EXPECT_EQ(stored("FakeDetector_RewardedItem_0"), 1) << "Unlock";
  } else {
    for (const auto& line : closed) EXPECT_NE(line.find("(not rewarded)"), std::string::npos) << line;
    EXPECT_EQ(stored("FakeDetector_RewardedItem_1"), 2) << "still locked";
  }
  // The levels bank what they banked without wheels, less the first-level gift: the front
  // wheel paid before the first level started, so the gift's rule (no money yet) no longer holds.
  EXPECT_EQ(run.Summary("money"), baselineMoney - FirstLevelGift + Paid(run)) << run.out;

  EXPECT_EQ(EventCount("SDK_LevelComplete"), baselineLevelEnds + static_cast<std::size_t>(c.wheelsClosed));
  EXPECT_EQ(EventCount("GD_Wheel_LastSpin_Completed"), static_cast<std::size_t>(c.wheelsClosed));
  EXPECT_TRUE(EventsCarryProgress("GD_Wheel_LastSpin_Completed"));
  EXPECT_TRUE(EventsCarryProgress(c.itemWon ? "UI_Button_Rewarded_SpinMega" : "UI_Button_SpinMega_NoThanks"));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, WheelModes,
    ::testing::Values(ModeCase{"win",
                               {"micro-game Spinner opened before level 1 (Aa, FakeDetector)",
                                "micro-game Spinner opened after level 2 (Ab, FakeDetector)",
                                "micro-game Spinner opened before level 3 (Ac, FakeDetector)"},
                               3, true},
                      ModeCase{"lose",
                               {"micro-game Spinner opened before level 1 (Aa, FakeDetector)",
                                "micro-game Spinner opened after level 2 (Ab, FakeDetector)",
                                "micro-game Spinner opened before level 3 (Ac, FakeDetector)"},
                               3, false},
                      // Level 3's first attempt is lost and restarted: no wheel for the restarted attempt.
                      ModeCase{"mixed",
                               {"micro-game Spinner opened before level 1 (Aa, FakeDetector)",
                                "micro-game Spinner opened after level 2 (Ab, FakeDetector)",
                                "micro-game Spinner opened before level 3 (Ac, FakeDetector)"},
                               3, true}),
    [](const auto& info) { return std::string(info.param.mode); });

TEST_F(WheelOfFortuneThroughTheApp, AMonkeyPlaysTenMinutesWithWheelsWithoutAFault) {
  std::string order;
  for (const auto& entry : WheelOrder) order += (order.empty() ? "\"" : ",\"") + entry + "\"";
  WriteData("remote-config.json", nlohmann::json{{"LevelOrder", order}}.dump());
  const auto run = Run({"--monkey", "7", "--seconds", "600", "--log-level", "error"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Has("micro-game Spinner opened")) << run.out;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

}  // namespace
}  // namespace apptest
