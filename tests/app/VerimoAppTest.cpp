// The verimo app as a user runs it: options, the data folder, a second run on the same
// folder, the operator's remote configuration, damaged files and the random player.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

// The stored value of a settings key, -1 when absent.
long Stored(const nlohmann::json& settings, const char* key) {
  // A key that is present is read through its "i" member as an integer. The -1 keeps a missing key
  // apart from a stored 0, so a test that expects a value fails when nothing was saved.
  return settings.contains(key) ? settings[key]["i"].get<long>() : -1;
}

// Counts the levels already passed, one less than the next level: after levels 1 and 2 it holds 2,
// and the following run reports "next level 3".
constexpr const char* LevelKey = "__FISHLEVELSAVEKEY__";
constexpr const char* MoneyKey = "__SCORESAVEKEY__";

class VerimoApp : public AppFixture {};

TEST_F(VerimoApp, RefusesBadOptionsWithAMessage) {
  // The first entry spells out its type because the loop deduces the list's element type from it;
  // bare inner braces have no type of their own to deduce from.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--autoplay", "sometimes"}, {"--levels", "-2"}, {"--no-such-option"},
        {"--script", "/no/such/file"}}) {
    const auto run = Run(arguments);
    EXPECT_NE(run.status, 0) << arguments[0];
    EXPECT_FALSE(run.err.empty()) << arguments[0];
    EXPECT_FALSE(run.Has("summary:")) << arguments[0];
  }
}

TEST_F(VerimoApp, ABadRunBoundIsRefusedWithWhatWasExpected) {
  struct Case {
    const char* option;
    const char* value;
    const char* message;
  };
  const char* const levels = "--levels: expected a whole number of at least 1, got ";
  const char* const seconds = "--seconds: expected a number of seconds above 0, got ";
  // Besides plain negatives and zero, the values cover a fraction, text, a number beyond 32 bits,
  // and two that slip past a simple "not above 0" check: every ordered comparison with nan is
  // false, and inf is above 0 but would set no end.
  for (const auto& c : {Case{"--levels", "-3", levels}, Case{"--levels", "0", levels}, Case{"--levels", "2.5", levels},
                        Case{"--levels", "abc", levels}, Case{"--levels", "99999999999", levels},
                        Case{"--seconds", "0", seconds}, Case{"--seconds", "-1", seconds},
                        Case{"--seconds", "nan", seconds}, Case{"--seconds", "inf", seconds}}) {
    const auto run = Run({c.option, c.value});
    EXPECT_NE(run.status, 0) << c.option << " " << c.value;
    // Compares the whole first line of the error output, so the value must be echoed as it was
    // typed: "2.5" gives "--levels: expected a whole number of at least 1, got 2.5". Output
    // without a newline is compared whole, as substr then runs to the end.
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), std::string(c.message) + c.value);
  }
}

TEST_F(VerimoApp, RefusesADataFolderItCannotWrite) {
  // A regular file as the parent makes creating the folder fail whatever the user's permissions
  // are. The temporary stream closes at the end of the statement, so the file is on disk before
  // the app starts.
  std::ofstream(Folder() / "plain-file") << "not a folder";
  const auto run = Run({"--data-dir", (Folder() / "plain-file" / "data").string(), "--seconds", "1"});
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("data folder"), std::string::npos) << run.err;
  EXPECT_FALSE(run.Has("summary:"));
}

TEST_F(VerimoApp, VersionAndHelpAnswerAndExit) {
  const auto version = Run({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_FALSE(version.out.empty());
  const auto help = Run({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--autoplay", "--monkey", "--script", "--levels", "--seconds", "--offline", "--realtime"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
}

TEST_F(VerimoApp, OfflineTheRemoteConfigurationTimeOutDecidesAndTheGameStarts) {
  // The value of LevelOrder is one JSON string that itself holds quoted names, hence the escaped
  // quotes. It names Ab, so a first level Aa shows that the file played no part.
  WriteData("remote-config.json", R"({"LevelOrder": "\"Ab\""})");
  const auto run = Run({"--offline", "--seconds", "20"});
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.LinesWith("remote configuration applied").size(), 1u) << run.out;
  const double at = run.TimeOf("remote configuration applied");
  EXPECT_GE(at, 12.0);
  EXPECT_LT(at, 13.0);
  EXPECT_EQ(run.LevelsStarted(), std::vector<std::string>{"level 1 (Aa, FakeDetector) started"})
      << "the fetched order never arrived: the built-in order holds";
}

TEST_F(VerimoApp, TouchScriptTapsTheRestartButton) {
  std::ofstream(Folder() / "touches.txt") << "# restart once the loading screen has gone\n3.0 tapobject Restart\n";
  const auto run = Run({"--script", (Folder() / "touches.txt").string(), "--seconds", "10"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.LinesWith("level 1 (Aa, FakeDetector) restarted").size(), 1u) << run.out;
  // A restart writes its own "started" line, so one level with one restart gives two.
  EXPECT_EQ(run.LevelsStarted().size(), 2u);
}

TEST_F(VerimoApp, RealtimeRunsOnTheWallClock) {
  const auto started = std::chrono::steady_clock::now();
  const auto run = Run({"--realtime", "--seconds", "1.5"});
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  ASSERT_EQ(run.status, 0) << run.err;
  // Slightly below the 1.5 seconds asked for, to leave some slack. There is no upper limit,
  // because process start and machine load add to the measured time.
  EXPECT_GE(wall, 1.4);
  EXPECT_TRUE(run.Has("level 1 (Aa, FakeDetector) started"));
}

TEST_F(VerimoApp, SecondRunResumesAtTheSavedLevelWithTheMoneyKept) {
  const auto first = Run({"--autoplay", "--levels", "2"});
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.Summary("won"), 2);
  EXPECT_EQ(first.Summary("skipped"), 0);
  EXPECT_TRUE(first.Has("level 2 (Ha, FakeMoney) started"));
  const long money = first.Summary("money");
  // With no money earned, the checks that it is stored and kept would prove little.
  ASSERT_GT(money, 0);
  EXPECT_EQ(Stored(Settings(), LevelKey), 2) << "after Aa (level 1) and Ha (level 2)";
  EXPECT_EQ(Stored(Settings(), MoneyKey), money);

  const auto second = Run({"--autoplay", "--levels", "1"});
  ASSERT_EQ(second.status, 0) << second.err;
  EXPECT_TRUE(second.Has("progress loaded: next level 3, money " + std::to_string(money))) << second.out;
  const auto startedLines = second.LevelsStarted();
  ASSERT_FALSE(startedLines.empty());
  EXPECT_EQ(startedLines.front(), "level 3 (Wa, Fakeantics) started");
  EXPECT_GT(second.Summary("money"), money);
}

TEST_F(VerimoApp, RemoteLevelOrderOfTwoLevelsPlaysOnlyThoseInOrderAndWraps) {
  WriteData("remote-config.json", R"({"LevelOrder": "\"Ac\",\"Ab\""})");
  const auto run = Run({"--autoplay", "--levels", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto startedLines = run.LevelsStarted();
  ASSERT_EQ(startedLines.size(), 3u) << run.out;
  EXPECT_EQ(startedLines[0], "level 1 (Ac, FakeDetector) started");
  EXPECT_EQ(startedLines[1], "level 2 (Ab, FakeDetector) started");
  // The level number keeps counting while the order wraps: level 3 of a two-entry order is entry
  // (3 - 1) % 2 = 0, Ac again.
  EXPECT_EQ(startedLines[2], "level 3 (Ac, FakeDetector) started");
  EXPECT_EQ(run.Summary("skipped"), 0);
}

TEST_F(VerimoApp, UnknownNameInTheRemoteLevelOrderFallsBackToTheBuiltInOrder) {
  // One unknown name discards the whole list. Ac and Ab are valid, yet the run starts with Aa and
  // not with Ac.
  WriteData("remote-config.json", R"({"LevelOrder": "\"Ac\",\"Zz9\",\"Ab\""})");
  const auto run = Run({"--autoplay", "--levels", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("Remote LevelIDs are mismatched!"), std::string::npos) << run.err;
  EXPECT_EQ(run.LevelsStarted().front(), "level 1 (Aa, FakeDetector) started");
}

// A damaged file starts the game with a logged error, the file moved aside.
class DamagedFile : public AppFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedFile, StartsTheGameWithALoggedErrorAndTheFileMovedAside) {
  const std::string file = GetParam();
  // The control bytes before the brace make the text invalid JSON. The second escape ends at the
  // brace, which is not a hexadecimal digit.
  WriteData(file, "\x01\x02{ not what it should be");
  const auto run = Run({"--autoplay", "--levels", "1"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("[Error]"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(data / (file + ".corrupt")));
  EXPECT_TRUE(run.Has("level 1 (Aa, FakeDetector) started"));
  EXPECT_EQ(run.Summary("won"), 1);
}

INSTANTIATE_TEST_SUITE_P(SettingsAndSdkStore, DamagedFile, ::testing::Values("settings.json", "playerData.bin"));

TEST_F(VerimoApp, FailureWithTheRetryVariantWatchesTheVideoAndRestartsTheLevel) {
  // Mixed: the first attempt of level 3 fails.
  WriteData("remote-config.json", R"({"LevelOrder": "\"Aa\",\"Ab\",\"Ac\""})");
  const auto run = Run({"--autoplay", "mixed", "--levels", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Has("second-chance popup opened (retry)")) << run.out;
  EXPECT_TRUE(run.Has("rewarded video shown"));
  EXPECT_TRUE(run.Has("rewarded video result for FakeDetector: rewarded"));
  EXPECT_TRUE(run.Has("level 3 (Ac, FakeDetector) restarted"));
  EXPECT_EQ(run.Summary("won"), 3);
  // The failed first attempt of level 3 does not count as a loss, since the video bought a
  // restart: four attempts end as three wins.
  EXPECT_EQ(run.Summary("lost"), 0);
}

TEST_F(VerimoApp, FailureWithTheSkipVariantWatchesTheVideoAndPassesTheLevel) {
  // Same order and mode as the retry test; only ShowFailScreen differs, and it turns the popup's
  // offer from retry to skip. Level 3 then counts as won after its single attempt.
  WriteData("remote-config.json", R"({"LevelOrder": "\"Aa\",\"Ab\",\"Ac\"", "ShowFailScreen": true})");
  const auto run = Run({"--autoplay", "mixed", "--levels", "3"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(run.Has("second-chance popup opened (skip)")) << run.out;
  EXPECT_TRUE(run.LinesWith(") restarted").empty());
  EXPECT_EQ(run.Summary("restarted"), 0);
  EXPECT_TRUE(run.Has("level 3 (Ac, FakeDetector) won"));
}

TEST_F(VerimoApp, LosingWithTheRetryVariantDeclinesAndEndsTheLevelFailed) {
  const auto run = RunLevels({"Aa", "Ab"}, "lose", 2);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.Summary("lost"), 2);
  EXPECT_FALSE(run.Has("rewarded video shown"));
  EXPECT_EQ(Stored(Settings(), LevelKey), 2) << "the next level is stored after a failure too";
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

TEST_F(VerimoApp, InterstitialsShowAtLevelBoundariesOnceTheGapHasRunOutAndAreCounted) {
  WriteData("remote-config.json", R"({"LevelOrder": "\"Aa\",\"Ab\",\"Ac\""})");
  // Six levels go through the three-entry order twice, which gives the gap between interstitials
  // time to run out.
  const auto run = Run({"--autoplay", "--levels", "6"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = run.LinesWith("interstitial shown");
  EXPECT_GE(lines.size(), 1u) << run.out;
  // The summary number after "requested," is the count shown, the one after "interstitials" the
  // count requested. Requests may outnumber showings, so only the shown count must match the flow
  // lines exactly.
  EXPECT_EQ(run.Summary("requested,"), static_cast<long>(lines.size())) << "interstitials shown";
  EXPECT_GE(run.Summary("interstitials"), static_cast<long>(lines.size())) << "interstitials requested";
}

// The random player: no crash, no error beyond those by design, the stored level index never
// goes back, and the progress on disk is the game's at the end.
// What a random player's run must leave: no unexpected error, the progress lines never going
// back, the files holding the last progress the run reported.
void ExpectSoundProgress(const AppRun& run, const nlohmann::json& settings) {
  // ASSERT macros return only from this helper, not from the calling test, so callers make it
  // their last step.
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
  // Zero means no progress line seen yet, as reported levels start at 1; the check after the loop
  // relies on this to catch a run without any.
  long last = 0;
  long lastMoney = 0;
  for (const auto& line : run.LinesWith("progress ")) {
    const long level = NumberAfter(line, "next level ");
    ASSERT_GE(level, 1) << line;
    // Equal levels are allowed, because several progress lines may report the same next level.
    EXPECT_GE(level, last) << line;
    last = level;
    lastMoney = NumberAfter(line, "money ");
  }
  ASSERT_GE(last, 1) << "the progress was loaded";
  // If the last line says next level 3, the stored value must be 2. When no level was passed the
  // key may be absent: -1 is raised to 0, which matches next level 1.
  EXPECT_EQ(std::max(0L, Stored(settings, LevelKey)), last - 1);
  EXPECT_EQ(std::max(0L, Stored(settings, MoneyKey)), lastMoney);
  EXPECT_EQ(run.Summary("money"), lastMoney);
}

class Monkey : public AppFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Monkey, TenMinutesOfRandomTouchesKeepTheProgressSound) {
  // The log is cut down to errors, which the check for unexpected errors still needs; the progress
  // lines come from the flow.
  const auto run = Run({"--monkey", std::to_string(GetParam()), "--seconds", "600", "--log-level", "error"});
  ExpectSoundProgress(run, Settings());
}

// One seed of a long soak, chosen by VERIMO_SOAK_SEED, for VERIMO_SOAK_MINUTES of game time
// (default 10); skipped without a seed. scripts/soak runs many seeds on the sanitized build.
class MonkeySoak : public AppFixture {};

TEST_F(MonkeySoak, RandomTouchesForTheGivenTimeKeepTheProgressSound) {
  const char* seed = std::getenv("VERIMO_SOAK_SEED");
  // An unset and an empty variable both skip, and GTEST_SKIP leaves the test here.
  if (!seed || !*seed) GTEST_SKIP() << "no VERIMO_SOAK_SEED";
  const char* minutes = std::getenv("VERIMO_SOAK_MINUTES");
  // atof gives 0 for text that is not a number, so the check below rejects it along with zero and
  // negative times. The default of 10 minutes becomes 600 seconds for the app.
  const double gameMinutes = minutes && *minutes ? std::atof(minutes) : 10.0;
  ASSERT_GT(gameMinutes, 0) << "VERIMO_SOAK_MINUTES";
  const auto start = std::chrono::steady_clock::now();
  const auto run = Run({"--monkey", seed, "--seconds", std::to_string(gameMinutes * 60), "--log-level", "error"});
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Printed before the checks, so the seed and times appear for a failing run too.
  std::printf("soak: seed %s, %.1f minutes of game time, %.1f s of wall time\n", seed, gameMinutes, wall);
  ExpectSoundProgress(run, Settings());
}

INSTANTIATE_TEST_SUITE_P(ThreeSeeds, Monkey, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace apptest
