// The level through the real host and contract: three right answers move the camera out and
// make the customer yell, and the finish (delay 1.5 s) comes 0.5 s after the third answer; a
// wrong answer on the second card makes the customer thank, costs 80 at once and opens the
// second chance 1.5 s later, with no score for the first card.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeCreditCard/FakeCreditCardFixture.h"

namespace fakecreditcardtest {
namespace {

class FakeCreditCardJournalTest : public FakeCreditCardFixture {
 protected:
  std::string CameraState() const { return Game()->_camAnimator->GetCurrentAnimatorStateInfo(0).name; }
  std::string CustomerState() const { return Level()->_manAnimator->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(FakeCreditCardJournalTest, ThreeRightAnswersWinHalfASecondAfterTheLast) {
  StartLevel();
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_EQ(answerTimes.size(), 3u);
  EXPECT_TRUE(journal.InOrder({"answer real", "answer fake", "answer real", "finish true"})) << journal.Joined();
  const double afterAnswer = TimeOf("finish true") - answerTimes.back();
  EXPECT_GE(afterAnswer, FakeCCLevelManager::NextCardDelay - Frame - 1e-3) << ContractJoined();
  EXPECT_LE(afterAnswer, FakeCCLevelManager::NextCardDelay + 1e-3) << ContractJoined();
  EXPECT_EQ(CameraState(), "Out");
  EXPECT_EQ(CustomerState(), "Yell");
  Advance(1.6);
  EXPECT_NEAR(FinishDelay(), FakeCreditCardMinigameManager::FinishDelay, 1e-3);
  EXPECT_EQ(ScoreEntries(), std::vector<std::string>{"score 50"}) << "only the end-of-game score";
  EXPECT_FALSE(Has("stage true"));
  EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1);
}

TEST_F(FakeCreditCardJournalTest, AWrongAnswerOnTheSecondCardLosesAtOnce) {
  StartLevel();
  PayAndAnswer(0, true);
  PayAndAnswer(1, false);
  ASSERT_EQ(answerTimes.size(), 2u);
  EXPECT_EQ(CustomerState(), "Thank");
  EXPECT_EQ(CameraState(), "Out");
  EXPECT_NEAR(TimeOf("score -80"), answerTimes.back(), 1e-3) << "the loss is reported at the answer";
  ASSERT_TRUE(AdvanceUntil([&] { return Has("second chance opening"); }, 3));
  const double popupAfter = TimeOf("second chance opening") - TimeOf("score -80");
  EXPECT_GE(popupAfter, FakeCreditCardMinigameManager::SecondChanceDelay - Frame - 1e-3);
  EXPECT_LE(popupAfter, FakeCreditCardMinigameManager::SecondChanceDelay + 1e-3);
  EXPECT_EQ(ScoreEntries(), std::vector<std::string>{"score -80"}) << "no score for the first card";
  EXPECT_FALSE(Has("finish true"));
  EXPECT_FALSE(Has("finish false"));
  EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
  EXPECT_TRUE(Card(2)->IsDisabled) << "the remaining card stays off";
}

}  // namespace
}  // namespace fakecreditcardtest
