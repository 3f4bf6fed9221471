// Both watches through the real host and contract, played by the game's own player to a right
// and a wrong call: two stages reported true, the score a quarter second after the tap, then
// the finish or the second-chance popup a second later; a second tap does nothing.
#include "tests/game/minigames/FakeWatch/FakeWatchFixture.h"

#include "game/minigames/FakeWatch/FakeWatchTemplate.h"

namespace fakewatchtest {
namespace {

struct Verdict {
  int level;
  bool success;
};

class FakeWatchVerdict : public FakeWatchFixture, public ::testing::WithParamInterface<Verdict> {};

TEST_P(FakeWatchVerdict, ReportsTwoStagesThenScoresAndEndsAfterTheTap) {
  const auto& v = GetParam();
  StartOn(v.level);
  double tapAt = -1;
  Panel()->_real->onClick.AddListener([&tapAt] { tapAt = engine::Time::unscaledTime(); });
  Panel()->_fake->onClick.AddListener([&tapAt] { tapAt = engine::Time::unscaledTime(); });
  ASSERT_TRUE(PlayToEnd(v.success)) << ContractJoined();
  ASSERT_GT(tapAt, 0);
  if (v.success) {
    ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 2));
  }

  const std::string score = v.success ? "score 80" : "score -80";
  std::vector<std::string> expected{"stage true", "stage true", score};
  if (v.success)
    expected.insert(expected.end(), {"finish true", "score 50", "finish delay 0.10"});
  else
    expected.push_back("second chance opening");
  auto texts = ContractTexts();
  texts.resize(std::min(texts.size(), expected.size()));
  EXPECT_EQ(texts, expected) << ContractJoined();
  EXPECT_NEAR(TimeOf(score) - tapAt, 0.25, 0.02);
  EXPECT_NEAR(TimeOf(v.success ? "finish true" : "second chance opening") - TimeOf(score), 1.0, 0.02);
  EXPECT_EQ(HapticCount(v.success ? engine::HapticTypes::Success : engine::HapticTypes::Failure) >= 1, true);
}

INSTANTIATE_TEST_SUITE_P(BothWatches, FakeWatchVerdict,
                         ::testing::Values(Verdict{0, true}, Verdict{0, false}, Verdict{1, true}, Verdict{1, false}),
                         [](const ::testing::TestParamInfo<Verdict>& info) {
                           return std::string(info.param.level == 0 ? "RealWatch" : "FakeWatch") +
                                  (info.param.success ? "_RightCall" : "_WrongCall");
                         });

TEST_F(FakeWatchVerdict, TheRecordDecidesAndASecondTapDoesNothing) {
  StartOn(1);  // a fake watch
  ASSERT_FALSE(Gameplay()->CurrentData().isReal);
  ScrubOpen();
  PlaceAll();
  TurnUntilDecision();
  Advance(0.3);
  ASSERT_TRUE(Click(Panel()->_fake.Get()));
  ASSERT_TRUE(Click(Panel()->_real.Get()));
  Advance(2);
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"stage true", "stage true", "score 80", "finish true", "score 50", "finish delay 0.10",
                                            "level-end popup opened"}))
      << ContractJoined();
  EXPECT_EQ(HapticCount(engine::HapticTypes::SoftImpact), 1);
}

TEST_F(FakeWatchVerdict, ALevelIndexPastTheRecordsWrapsOverThem) {
  StartOn(0);
  // A fresh copy of the template, started on level index 7 of its three records.
  auto* root = BuildFakeWatchTemplate(nullptr);
  auto* gameplay = root->GetComponentInChildren<FakeWatch_Gameplay>(true);
  ASSERT_NE(gameplay, nullptr);
  ASSERT_EQ(gameplay->_datas.size(), 3u);
  gameplay->InitGameplay(7);
  EXPECT_FALSE(gameplay->CurrentData().isReal);
  EXPECT_EQ(gameplay->CurrentData().bandrolIndex, 1);
  const auto& bands = gameplay->_levelObject->_bandrols;
  EXPECT_EQ((std::vector<bool>{bands[0]->activeSelf(), bands[1]->activeSelf(), bands[2]->activeSelf()}),
            (std::vector<bool>{false, true, false}));
  engine::DestroyImmediate(root);
}

}  // namespace
}  // namespace fakewatchtest
