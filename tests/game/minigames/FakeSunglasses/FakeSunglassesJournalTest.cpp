// The level through the real host and contract, played by the game's own player: three right
// answers finish with a delay of 1 s, 0.4 s after the last answer (the last pair's shrink);
// a wrong answer costs 80 at once and opens the second chance 1 s later. No stage events.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeSunglasses/FakeSunglassesFixture.h"

namespace fakesunglassestest {
namespace {

constexpr double Frame = 1.0 / 60;
constexpr double Tolerance = 1e-3;

class FakeSunglassesJournalTest : public FakeSunglassesFixture {};

TEST_F(FakeSunglassesJournalTest, ThreeRightAnswersFinishWithASecondsDelayAfterTheLastShrink) {
  StartLevel();
  ASSERT_EQ(FakeSunglassesPlayer::SheetOf(*Level()), (std::vector<Falsity>{Falsity::Real, Falsity::Fake, Falsity::Real}));
  ASSERT_TRUE(PlayToEnd(true));
  Advance(1.2);
  EXPECT_TRUE(journal.InOrder({"answer real", "answer fake", "answer real", "finish true", "finish delay 1.00"})) << journal.Joined();
  ASSERT_EQ(answerTimes.size(), 3u);
  // The shrink's tween starts in the frame of the press, so it ends within a frame of 0.4 s.
  const double afterAnswer = TimeOf("finish true") - answerTimes.back();
  EXPECT_GE(afterAnswer, FakeSunglassesLevelManager::SwapSeconds - Frame - Tolerance) << ContractJoined();
  EXPECT_LE(afterAnswer, FakeSunglassesLevelManager::SwapSeconds + Tolerance) << ContractJoined();
  EXPECT_NEAR(FinishDelay(), 1.0, Tolerance);
  EXPECT_FALSE(Has("score -80"));
  EXPECT_FALSE(Has("stage true"));
  EXPECT_FALSE(Has("stage false"));
  EXPECT_FALSE(Has("second chance opening"));
  EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1);
}

TEST_F(FakeSunglassesJournalTest, AWrongAnswerCostsEightyAndOpensTheSecondChanceASecondLater) {
  StartLevel();
  const int money = MiniGameSystem::Managers::LevelManager::Session.Score();
  ASSERT_TRUE(PlayToEnd(false));
  ASSERT_EQ(answerTimes.size(), 3u) << "the failure play calls the last pair wrong";
  EXPECT_TRUE(journal.InOrder({"answer real", "answer fake", "answer fake", "score -80", "second chance opening"})) << journal.Joined();
  EXPECT_NEAR(TimeOf("score -80"), answerTimes.back(), Tolerance) << "the loss is reported at the answer";
  const double popupAfter = TimeOf("second chance opening") - TimeOf("score -80");
  EXPECT_GE(popupAfter, FakeSunglassesMinigameManager::SecondChanceDelay - Frame - Tolerance) << ContractJoined();
  EXPECT_LE(popupAfter, FakeSunglassesMinigameManager::SecondChanceDelay + Tolerance) << ContractJoined();
  EXPECT_EQ(MiniGameSystem::Managers::LevelManager::Session.Score(), money - 80);
  EXPECT_FALSE(Has("finish true"));
  EXPECT_FALSE(Has("finish false")) << "the popup decides what follows";
  EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
  EXPECT_TRUE(Level()->CurrentGlasses()->_glasses->activeSelf()) << "the wrongly called pair stays in view";
}

}  // namespace
}  // namespace fakesunglassestest
