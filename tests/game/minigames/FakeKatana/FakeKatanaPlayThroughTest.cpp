// The level through the real host and contract, played by the game's own player: each answer
// takes effect 0.75 s after its tap, +50 and a stage per right call but the last, +80 after
// the last and the finish a second later; or -80 and the popup 0.75 s later. A pause mid-play
// changes nothing of it.
#include "tests/game/minigames/FakeKatana/FakeKatanaFixture.h"
#include "tests/game/minigames/FinishDelayCheck.h"

namespace fakekatanatest {
namespace {

constexpr double Tolerance = 1.5 / 60;  // a frame and a half

class FakeKatanaPlayThrough : public gamebench::FinishDelayCheck<FakeKatanaFixture> {
 protected:
  void WatchTaps() {
    for (auto* button : {Panel()->_real.Get(), Panel()->_fake.Get()})
      button->onClick.AddListener([this] { taps.push_back(engine::Time::unscaledTime()); });
  }
  // The times of the entries with the text, in order.
  std::vector<double> TimesOf(const std::string& text) const {
    std::vector<double> times;
    for (const auto& e : Contract())
      if (e.text == text) times.push_back(e.time);
    return times;
  }
  std::vector<double> taps;
};

TEST_F(FakeKatanaPlayThrough, ThreeRightCallsScoreFiftyEachThenEightyAndTheFinish) {
  StartOn();
  WatchTaps();
  ASSERT_TRUE(PlayToEnd(true)) << ContractJoined();
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(0.1), (std::vector<std::string>{"score 50", "stage true", "score 50", "stage true", "score 50", "score 80",
                                                             "finish true", "score 50", "finish delay"}))
      << ContractJoined();
  ASSERT_EQ(taps.size(), 3u);
  const auto fifties = TimesOf("score 50");
  ASSERT_GE(fifties.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(fifties[i] - taps[i], 0.75, Tolerance) << "answer " << i;
  EXPECT_NEAR(TimeOf("score 80") - taps[2], 0.75, Tolerance);
  EXPECT_NEAR(TimeOf("finish true") - TimeOf("score 80"), 1.0, Tolerance);
  EXPECT_EQ(HapticCount(engine::HapticTypes::SoftImpact), 3);
}

TEST_F(FakeKatanaPlayThrough, AWrongCallCostsEightyAndOpensTheSecondChance) {
  StartOn();
  WatchTaps();
  ASSERT_TRUE(PlayToEnd(false)) << ContractJoined();
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score -80", "second chance opening"})) << ContractJoined();
  ASSERT_EQ(taps.size(), 1u);
  EXPECT_NEAR(TimeOf("score -80") - taps[0], 0.75, Tolerance);
  EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), 0.75, Tolerance);
  EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
}

TEST_F(FakeKatanaPlayThrough, APauseMidPlayLeavesTheLevelToEndRight) {
  StartOn();
  PauseDuringNextPlay(2, 10);
  ASSERT_TRUE(PlayToEnd(true)) << ContractJoined();
  EXPECT_TRUE(PausedDuringPlay());
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3));
  EXPECT_EQ(OutcomeWithDelay(0.1), (std::vector<std::string>{"score 50", "stage true", "score 50", "stage true", "score 50", "score 80",
                                                             "finish true", "score 50", "finish delay"}))
      << ContractJoined();
}

TEST_F(FakeKatanaPlayThrough, InstanceLastsAsLongAsItsGame) {
  StartOn();
  EXPECT_EQ(FakeKatana_Minigame::Instance.Get(), Game());
  engine::Ref<FakeKatana_Minigame> first(Game());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([&first] { return !first; }, 5)) << "the host destroys the finished game";
  auto* instance = FakeKatana_Minigame::Instance.Get();
  EXPECT_TRUE(instance == nullptr || instance == Game());
}

}  // namespace
}  // namespace fakekatanatest
