// The levels of the signature-scraping, newspaper, fake-officer and serial-number games
// through the app, in one remote order: each won in win mode; in lose mode only the
// serial-number levels lost (the third by its countdown), the three games that cannot be lost
// won; no level skipped and no error beyond those by design.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/AppRun.h"

namespace apptest {
namespace {

const std::vector<OrderedLevel>& Order() {
  static const std::vector<OrderedLevel> order = {
      {"Qa", "FakeSignature", false}, {"Qb", "FakeSignature", false}, {"Ta", "FakeNews", false},
      {"Ua", "FakeCop", false},       {"Ub", "FakeCop", false},       {"Va", "SerialNumber", true},
      {"Vb", "SerialNumber", true},   {"Vc", "SerialNumber", true},
  };
  return order;
}

class TypingAndScrapingGamesThroughTheApp : public AppFixture {};

TEST_F(TypingAndScrapingGamesThroughTheApp, WinsEveryLevelInWinMode) {
  ExpectEveryLevelWon(RunLevels(IdsOf(Order()), "win", static_cast<int>(Order().size())), Order());
}

TEST_F(TypingAndScrapingGamesThroughTheApp, LosesOnlyTheSerialNumberLevelsInLoseMode) {
  const auto run = RunLevels(IdsOf(Order()), "lose", static_cast<int>(Order().size()));
  ExpectLostWhereLevelsCanFail(run, Order());
  EXPECT_TRUE(run.Has("autoplay: SerialNumber: waiting for the countdown to run out")) << run.out;
}

}  // namespace
}  // namespace apptest
