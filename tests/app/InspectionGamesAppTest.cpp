// The levels of the picture, credit-card, sunglasses and car inspections through the app, in
// one remote order: each won in win mode and, in lose mode, lost (the car inspection, which
// cannot be lost, won), with no error beyond those by design.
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
      {"Ya", "PictureOrReal", true},
      {"Yb", "PictureOrReal", true},
      {"Yc", "PictureOrReal", true},
      {"AAa", "FakeCreditCard", true},
      {"AEa", "FakeSunglasses", true},
      {"ABa", "SuperFakeCar", false},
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

class InspectionGamesThroughTheApp : public AppFixture {};

TEST_F(InspectionGamesThroughTheApp, WinsEveryLevelInWinMode) {
  const int count = static_cast<int>(Order().size());
  const auto run = RunLevels(Ids(), "win", count);
  ASSERT_EQ(run.status, 0) << run.err;
  for (int i = 0; i < count; ++i) EXPECT_TRUE(run.Has(Line(i + 1, Order()[i], "won"))) << Order()[i].id << "\n" << run.out;
  EXPECT_EQ(run.Summary("won"), count);
  EXPECT_EQ(run.Summary("skipped"), 0);
  EXPECT_EQ(run.ErrorsNotByDesign(), std::vector<std::string>{});
}

TEST_F(InspectionGamesThroughTheApp, LosesEveryLevelThatCanBeLostInLoseMode) {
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
