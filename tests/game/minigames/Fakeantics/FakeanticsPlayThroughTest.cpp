// The level through the real host and contract, played by the game's own player to a right
// and a wrong call: the open crate is the one stage reported, the score comes at the tap, then
// the finish a second later or the second-chance popup 0.75 s later; a pause mid-play changes
// nothing of it.
#include "tests/game/minigames/Fakeantics/FakeanticsFixture.h"
#include "tests/game/minigames/FinishDelayCheck.h"

namespace fakeanticstest {
namespace {

constexpr double Tolerance = 1.5 / 60;  // a frame and a half

struct AnswerCase {
  const char* name;
  bool success;
  std::vector<std::string> outcome;
  const char* end;  // the entry the delayed end writes
  double endDelay;  // after the tap
};

class FakeanticsAnswers : public gamebench::FinishDelayCheck<FakeanticsFixture>, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FakeanticsAnswers, OneStageThenTheScoreAtTheTapAndTheEndAfterIt) {
  const auto& c = GetParam();
  StartOn();
  double tappedAt = -1;
  for (auto* button : {Panel()->_real.Get(), Panel()->_fake.Get()})
    button->onClick.AddListener([&tappedAt] { tappedAt = engine::Time::unscaledTime(); });
  ASSERT_TRUE(PlayToEnd(c.success)) << ContractJoined();
  ASSERT_TRUE(AdvanceUntil([&] { return Has(c.end) && (!c.success || FinishDelay() >= 0); }, 3)) << ContractJoined();
  ASSERT_GT(tappedAt, 0);
  EXPECT_NEAR(TimeOf(c.success ? "score 80" : "score -80") - tappedAt, 0, Tolerance);
  EXPECT_NEAR(TimeOf(c.end) - tappedAt, c.endDelay, Tolerance);
  EXPECT_EQ(OutcomeWithDelay(0.1), c.outcome) << ContractJoined();
  EXPECT_EQ(HapticCount(engine::HapticTypes::SoftImpact), 1);
  // The score's own haptic train may hold the success haptic back; the failure's comes alone.
  if (!c.success) {
    EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
  }
  EXPECT_EQ(Panel()->Anim()->GetCurrentAnimatorStateInfo(0).name, "Gone");
}

INSTANTIATE_TEST_SUITE_P(
    Calls, FakeanticsAnswers,
    ::testing::Values(AnswerCase{"RightCall", true, {"stage true", "score 80", "finish true", "score 50", "finish delay"}, "finish true", 1.0},
                      AnswerCase{"WrongCall", false, {"stage true", "score -80", "second chance opening"}, "second chance opening", 0.75}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeanticsAnswers, ThePopupComesThreeQuartersOfASecondAfterAWrongTapNotSooner) {
  StartOn();
  ASSERT_TRUE(PlayToEnd(false)) << ContractJoined();
  const double score = TimeOf("score -80");
  ASSERT_GE(score, 0);
  EXPECT_GT(TimeOf("second chance opening") - score, 0.72);
}

TEST_F(FakeanticsAnswers, ASecondTapOnEitherButtonIsIgnored) {
  StartOn();
  ToRubStage();
  RubUntilInside();
  Release();
  ASSERT_TRUE(AdvanceUntil([this] { return PanelShown(); }, 1));
  ASSERT_FALSE(Level()->isReal);
  ASSERT_TRUE(Click(Panel()->_fake.Get()));
  ASSERT_TRUE(Click(Panel()->_fake.Get()));
  ASSERT_TRUE(Click(Panel()->_real.Get()));
  Advance(2);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "score 80", "finish true", "score 50", "finish delay 0.10"})) << ContractJoined();
  EXPECT_EQ(HapticCount(engine::HapticTypes::SoftImpact), 1);
}

TEST_F(FakeanticsAnswers, APauseMidPlayLeavesTheLevelToEndRight) {
  StartOn();
  PauseDuringNextPlay(3, 10);
  ASSERT_TRUE(PlayToEnd(true)) << ContractJoined();
  EXPECT_TRUE(PausedDuringPlay());
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 2));
  EXPECT_EQ(OutcomeWithDelay(0.1), (std::vector<std::string>{"stage true", "score 80", "finish true", "score 50", "finish delay"}))
      << ContractJoined();
}

}  // namespace
}  // namespace fakeanticstest
