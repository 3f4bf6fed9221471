// Chest keys, the chest room and the money bubbles through the app: four FakeDetector levels
// whose game code has keys and both money bubbles, autoplayed in win, lose and mixed mode.
// Winning taps each key (keys 1, 2, 3, the room during level 3, keys 0 after it); losing lets
// every key bubble pop at the level's end (the third key's room opens at level 4's start) and
// asks for no video, its scripted touches waiting for the bubbles to drift off; the stored money
// and keys match the flow and the summary; the analytics file holds the key, chest and bubble
// events with the game's progress and one level end more per micro-game closed. A monkey plays
// ten minutes on the same order without a fault.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::vector<std::string> KeyOrder = {"Aa", "Ab", "Ac", "Ad"};

long Stored(const nlohmann::json& settings, const char* key) {
  return settings.contains(key) && settings[key].contains("i") ? settings[key]["i"].get<long>() : -1;
}

nlohmann::json KeyRemote() {
  return {{"KeyUsingGames", "A"}, {"PrimaryMoneyBubbleGames", "A"}, {"SecondaryMoneyBubbleGames", "A"}};
}

class ChestRoomThroughTheApp : public AppFixture {
 protected:
  std::vector<std::string> LinesOf(const std::string& source, const std::string& name) const {
    std::istringstream in(Read(data / "events.jsonl"));
    std::vector<std::string> found;
    for (std::string line; std::getline(in, line);)
      if (line.find("\"source\":\"" + source + "\"") != std::string::npos && line.find("\"name\":\"" + name + "\"") != std::string::npos)
        found.push_back(line);
    return found;
  }
  std::vector<std::string> AnalyticsLines(const std::string& name) const { return LinesOf("analytics", name); }
  std::vector<std::string> GameAnalyticsLines(const std::string& name) const { return LinesOf("game-analytics", name); }
  static bool CarryProgress(const std::vector<std::string>& lines) {
    for (const auto& line : lines)
      if (line.find("\"LevelIndex\"") == std::string::npos || line.find("\"LevelTag\"") == std::string::npos) return false;
    return !lines.empty();
  }
  // The flow's "keys N" lines in order.
  static std::vector<long> Keys(const AppRun& run) {
    std::vector<long> keys;
    for (const auto& line : run.LinesWith("keys "))
      if (line.rfind("keys ", 0) == 0) keys.push_back(NumberAfter(line, "keys "));
    return keys;
  }
  static long Paid(const AppRun& run, const std::string& what, bool secondary) {
    long paid = 0;
    for (const auto& line : run.LinesWith(what)) {
      const bool isSecondary = line.find("secondary money") != std::string::npos;
      if (isSecondary == secondary) paid += NumberAfter(line, "paid ");
    }
    return paid;
  }
  // The index of the flow's first line with the text, -1 when none.
  static int IndexOf(const AppRun& run, const std::string& text) {
    const auto lines = run.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
  long LevelEnds() const { return static_cast<long>(AnalyticsLines("SDK_LevelComplete").size()); }
};

TEST_F(ChestRoomThroughTheApp, WinningTapsEachKeyAndTheThirdOpensTheRoomDuringLevelThree) {
  const auto run = RunLevels(KeyOrder, "win", 4, KeyRemote());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
  EXPECT_EQ(run.Summary("won"), 4) << run.out;
  EXPECT_EQ(Keys(run), (std::vector<long>{1, 2, 3, 0, 1})) << run.out;
  const int room = IndexOf(run, "micro-game Chestroom opened before level 3");
  ASSERT_GE(room, 0) << run.out;
  EXPECT_GT(room, IndexOf(run, "level 3 (Ac, FakeDetector) started"));
  EXPECT_LT(room, IndexOf(run, "level 3 (Ac, FakeDetector) won"));
  EXPECT_EQ(run.LinesWith("autoplay: ChestroomKeySystem: tapping the key bubble").size(), 4u) << run.out;
  EXPECT_FALSE(run.LinesWith("autoplay: Chestroom: more keys").empty()) << run.out;
  EXPECT_FALSE(run.LinesWith("rewarded chest opened").empty()) << run.out;
  EXPECT_FALSE(run.LinesWith("money bubble paid").empty()) << run.out;

  const auto settings = Settings();
  EXPECT_EQ(Stored(settings, "__REWARDEDKEYKEY__"), run.Summary("keys"));
  EXPECT_EQ(Stored(settings, "__KEYCOLLECTEDTHISLEVEL__"), 0);
  EXPECT_EQ(run.Summary("keys"), 1);
  EXPECT_EQ(Stored(settings, "__SCORESAVEKEY__"), run.Summary("money"));
  EXPECT_FALSE(AnalyticsLines("GD_KeyBalloon_Pop").empty());
  // The game-analytics copy keeps the parameter's type: an integer.
  for (const auto& line : GameAnalyticsLines("GD_KeyBalloon_Pop"))
    EXPECT_NE(line.find(R"({"name":"DuringLevel","type":"int","value":1})"), std::string::npos) << line;
  for (const char* event : {"GD_KeyBalloon_Pop", "UI_Button_Rewarded_MoreKeys", "UI_Button_Rewarded_Chest", "UI_Screen_ChestRoom_Close",
                            "GD_Rewarded_PrizeBalloon_Pop"})
    EXPECT_TRUE(CarryProgress(AnalyticsLines(event))) << event;
  const long microGamesClosed = static_cast<long>(run.LinesWith(" closed (").size());
  EXPECT_EQ(LevelEnds(), 4 + microGamesClosed) << "one level end more per micro-game closed";
}

TEST_F(ChestRoomThroughTheApp, LosingLetsTheBubblesPopAndTheThirdKeysRoomOpensAtLevelFour) {
  const auto run = RunLevels(KeyOrder, "lose", 4, KeyRemote());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
  EXPECT_EQ(run.Summary("lost"), 4) << run.out;
  // The room takes level 4's key collection with it: no key in that level.
  EXPECT_EQ(Keys(run), (std::vector<long>{1, 2, 3, 0})) << run.out;
  EXPECT_TRUE(run.LinesWith("autoplay: ChestroomKeySystem: tapping").empty());
  const int room = IndexOf(run, "micro-game Chestroom opened before level 4");
  ASSERT_GE(room, 0) << run.out;
  EXPECT_GT(room, IndexOf(run, "level 4 (Ad, FakeDetector) started"));
  EXPECT_LT(IndexOf(run, "keys 3"), IndexOf(run, "level 3 (Ac, FakeDetector) lost")) << "the third key at level 3's end";
  // No video at all: the player asks for none, and its touches on the shoe wait for the
  // bubbles floating over it to drift off.
  EXPECT_EQ(run.Summary("videos"), 0) << run.out;
  EXPECT_TRUE(run.LinesWith("rewarded video requested").empty());
  EXPECT_TRUE(run.LinesWith("autoplay: money bubble").empty());
  EXPECT_TRUE(run.LinesWith("autoplay: Chestroom: more keys").empty());
  EXPECT_TRUE(run.LinesWith("autoplay: Chestroom: the rewarded chest").empty());
  EXPECT_TRUE(run.LinesWith("rewarded chest opened").empty());
  EXPECT_TRUE(AnalyticsLines("UI_Button_Rewarded_MoreKeys").empty());
  // Every key popped by itself at its level's end.
  EXPECT_EQ(GameAnalyticsLines("GD_KeyBalloon_Pop").size(), 3u);
  for (const auto& line : GameAnalyticsLines("GD_KeyBalloon_Pop"))
    EXPECT_NE(line.find(R"({"name":"DuringLevel","type":"int","value":0})"), std::string::npos) << line;
  const auto settings = Settings();
  EXPECT_EQ(Stored(settings, "__REWARDEDKEYKEY__"), run.Summary("keys"));
  EXPECT_EQ(Stored(settings, "__KEYCOLLECTEDTHISLEVEL__"), 0);
  EXPECT_EQ(Stored(settings, "__REWARDEDKEYKEY__"), 0);
  EXPECT_EQ(Stored(settings, "__SCORESAVEKEY__"), run.Summary("money"));
}

TEST_F(ChestRoomThroughTheApp, MixedPlayOpensTheRoomAndTheStoredMoneyMatchesTheSummary) {
  const auto run = RunLevels(KeyOrder, "mixed", 4, KeyRemote());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
  EXPECT_TRUE(run.Has("micro-game Chestroom opened")) << run.out;
  EXPECT_FALSE(run.LinesWith("chest opened: paid").empty());
  const auto settings = Settings();
  EXPECT_EQ(Stored(settings, "__KEYCOLLECTEDTHISLEVEL__"), 0);
  EXPECT_EQ(Stored(settings, "__REWARDEDKEYKEY__"), run.Summary("keys"));
  EXPECT_EQ(run.Summary("keys"), 1) << run.out;
  EXPECT_EQ(Stored(settings, "__SCORESAVEKEY__"), run.Summary("money"));
  EXPECT_GT(Paid(run, "chest opened", false) + Paid(run, "chest opened", true), 0);
  EXPECT_GE(Stored(settings, "__SECONDARYSCOREKEY__"), Paid(run, "chest opened", true) + Paid(run, "money bubble paid", true))
      << "the secondary money holds what the chests and bubbles paid";
}

TEST_F(ChestRoomThroughTheApp, AMonkeyPlaysTenMinutesOnTheKeyOrderWithoutAFault) {
  auto remote = KeyRemote();
  std::string order;
  for (const auto& entry : KeyOrder) order += (order.empty() ? "\"" : ",\"") + entry + "\"";
  remote["LevelOrder"] = order;
  WriteData("remote-config.json", remote.dump());
  const auto run = Run({"--monkey", "21", "--seconds", "600", "--log-level", "error"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

}  // namespace
}  // namespace apptest
