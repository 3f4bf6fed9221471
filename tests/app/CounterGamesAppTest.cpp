// The card, banknote, code reader, tape measure and spot-the-differences games through the
// app, in one remote order of one level per template: each won in win mode and, in lose mode,
// the code reader and the tape measure lost through the second chance while the three that
// cannot be lost still win; no level skipped and no error beyond those by design. The built-in
// order now plays its levels 2, 5 and 7.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

struct Entry {
  const char* id;
  const char* kind;
  bool canFail;
};

const std::vector<Entry>& Order() {
  static const std::vector<Entry> order = {
      {"Ca", "CardSmuggler", false},    {"Cb", "CardSmuggler", false},    {"Cc", "CardSmuggler", false},
      {"Cd", "CardSmuggler", false},    {"Ce", "CardSmuggler", false},    {"Ha", "FakeMoney", false},
      {"Hb", "FakeMoney", false},       {"Hc", "FakeMoney", false},       {"Hd", "FakeMoney", false},
      {"He", "FakeMoney", false},       {"Ga", "QRCode", true},           {"Gb", "QRCode", true},
      {"Gc", "QRCode", true},           {"Da", "TapeMeasure", true},      {"Db", "TapeMeasure", true},
      {"Dc", "TapeMeasure", true},      {"Ba", "FindDifferences", false}, {"Bb", "FindDifferences", false},
  };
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

class CounterGamesThroughTheApp : public AppFixture {};

TEST_F(CounterGamesThroughTheApp, WinsEveryLevelInWinMode) {
  const int count = static_cast<int>(Order().size());
  const auto run = RunLevels(Ids(), "win", count);
  ASSERT_EQ(run.status, 0) << run.err;
  for (int i = 0; i < count; ++i) EXPECT_TRUE(run.Has(Line(i + 1, Order()[i], "won"))) << Order()[i].id << "\n" << run.out;
  EXPECT_EQ(run.Summary("won"), count);
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

TEST_F(CounterGamesThroughTheApp, LosesTheCodeReaderAndTheTapeMeasureInLoseModeAndWinsTheOthers) {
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

TEST_F(CounterGamesThroughTheApp, TheBuiltInOrderPlaysItsLevelsTwoFiveAndSeven) {
  const auto run = Run({"--autoplay", "--levels", "12", "--log-level", "error"});
  ASSERT_EQ(run.status, 0) << run.err;
  for (const char* line : {"level 2 (Ha, FakeMoney) won", "level 5 (Ga, QRCode) won", "level 7 (Ca, CardSmuggler) won"})
    EXPECT_TRUE(run.Has(line)) << line << "\n" << run.out;
  EXPECT_FALSE(run.Has("(Ha, FakeMoney) skipped"));
  EXPECT_EQ(run.Summary("won"), 12);
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

}  // namespace
}  // namespace apptest
