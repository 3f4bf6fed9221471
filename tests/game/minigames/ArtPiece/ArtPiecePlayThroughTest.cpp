// Each level through the real host and contract, played by the game's own player: the dust
// stage and every spot reported true, then 0.5 s after the tap the finish (2.6 s) for a right
// answer, or the camera's "Shake", the red aura and 2.6 s later the second-chance popup.
#include "tests/game/minigames/ArtPiece/ArtPieceFixture.h"

namespace artpiecetest {
namespace {

constexpr double Tolerance = 1.5 / 60;  // a frame and a half

struct PlayCase {
  const char* name;
  int level;
  bool success;
};

class ArtPiecePlayThrough : public ArtPieceFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ArtPiecePlayThrough, StagesForTheDustAndEverySpotThenTheAnswersEnd) {
  const auto& c = GetParam();
  StartOn(c.level);
  const auto& sheet = ArtPieceLevels().at(static_cast<std::size_t>(c.level));
  EXPECT_EQ(Level()->gameObject()->name, sheet.name);
  double tappedAt = -1;
  for (bool fake : {false, true}) AnswerButton(fake)->onClick.AddListener([&tappedAt] { tappedAt = engine::Time::unscaledTime(); });
  std::vector<std::string> readings;
  auto connection = Device()->OnHintFound.Subscribe([&] { readings.push_back(ReadingShown()); });
  ASSERT_TRUE(PlayToEnd(c.success)) << ContractJoined();
  if (c.success) {
    ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  }
  ASSERT_GT(tappedAt, 0);

  std::vector<std::string> expected(1 + sheet.spots.size(), "stage true");
  if (c.success)
    expected.insert(expected.end(), {"finish true", "score 50", "finish delay 2.60"});
  else
    expected.push_back("second chance opening");
  EXPECT_EQ(Outcome(), expected) << ContractJoined();
  if (c.success) {
    EXPECT_NEAR(TimeOf("finish true") - tappedAt, 0.5, Tolerance);
    EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1);
  } else {
    EXPECT_NEAR(TimeOf("second chance opening") - tappedAt, 0.5 + 2.6, Tolerance);
    EXPECT_EQ(Game()->_cameraAnimation->GetCurrentAnimatorStateInfo(0).name, "Shake");
    EXPECT_TRUE(Game()->_redAuraAnimation->gameObject()->activeSelf());
    EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
  }
  // Every spot measured once, its reading the integer part of its strength.
  ASSERT_EQ(readings.size(), sheet.spots.size());
  for (std::size_t i = 0; i < readings.size(); ++i) {
    EXPECT_TRUE(Spot(i)->IsFound);
    EXPECT_EQ(readings[i], std::to_string(static_cast<int>(sheet.spots[i].strength))) << "spot " << i;
  }
  EXPECT_FALSE(Frame()->_dustLayer->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, ArtPiecePlayThrough,
                         ::testing::Values(PlayCase{"TwoRealSpots_Right", 0, true}, PlayCase{"TwoRealSpots_Wrong", 0, false},
                                           PlayCase{"OneFakeOfThree_Right", 1, true}, PlayCase{"OneFakeOfThree_Wrong", 1, false},
                                           PlayCase{"StrengthsWithFractions_Right", 2, true},
                                           PlayCase{"StrengthsWithFractions_Wrong", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArtPiecePlayThrough, APauseMidPlayLeavesTheLevelToEndRight) {
  StartOn(1);
  PauseDuringNextPlay(2, 10);
  ASSERT_TRUE(PlayToEnd(true)) << ContractJoined();
  EXPECT_TRUE(PausedDuringPlay());
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4));
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "stage true", "stage true", "stage true", "finish true", "score 50",
                                                 "finish delay 2.60"}))
      << ContractJoined();
}

}  // namespace
}  // namespace artpiecetest
