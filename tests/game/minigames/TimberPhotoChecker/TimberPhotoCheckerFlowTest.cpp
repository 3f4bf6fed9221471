// The profile photo check APa through the real host and contract, played by the game's own
// player: the fake profile swiped Fake wins with no money and no stage of the game's own (the
// framework's end-of-game score only) and finishes after 2 s; swiped Real it loses, the popup
// 2 s after the reaction; a release in the middle band is no answer; and a pause mid-play.
#include <gtest/gtest.h>

#include "game/minigames/MiniGames.h"
#include "tests/game/minigames/TimberPhotoChecker/TimberPhotoCheckerFixture.h"

namespace timberphotocheckertest {
namespace {

class TimberPhotoCheckerFlowTest : public TimberPhotoCheckerFixture {
 protected:
  void WatchReaction() {
    Level()->_decideStage->OnChoice.Subscribe([this](bool) { choiceAt = engine::Time::unscaledTime(); });
  }
  double choiceAt = -1;
};

TEST_F(TimberPhotoCheckerFlowTest, ThePlayerWinsWithoutMoneyOrStages) {
  Activate(GameData::MiniGameTypes::TimberPhotoChecker, 0);
  EXPECT_EQ(Level()->_decideStage->_decide, Falsity::Fake);
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 5)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(TimberPhotoCheckerMinigameManager::FinishDelay), (std::vector<std::string>{"finish true", "score 50", "finish delay"}))
      << "the 50 is the framework's end-of-game score; " << ContractJoined();
  EXPECT_EQ(Level()->_femaleEndAnim->GetCurrentAnimatorStateInfo(0).name, "Sad");
}

TEST_F(TimberPhotoCheckerFlowTest, ThePlayerLosesBySwipingTheFakeProfileReal) {
  Activate(GameData::MiniGameTypes::TimberPhotoChecker, 0);
  WatchReaction();
  ASSERT_TRUE(PlayToEnd(false));
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"second chance opening"})) << ContractJoined();
  ASSERT_GE(choiceAt, 0);
  // The end pose runs its clip, then she reacts; the popup comes 2 s after.
  EXPECT_NEAR(TimeOf("second chance opening") - choiceAt, 1.0 + TimberPhotoCheckerMinigameManager::PopupDelay, 3 * Frame);
  EXPECT_EQ(Level()->_femaleEndAnim->GetCurrentAnimatorStateInfo(0).name, "Happy");
}

TEST_F(TimberPhotoCheckerFlowTest, AReleaseInTheMiddleBandIsNoAnswerAndTheSwipeStaysLive) {
  Start();
  LockEveryHandle();
  MiniGameSystem::Input::PointerData pointer;
  for (int i = 0; i < 30; ++i) Eraser()->OnDrag(pointer);
  auto* swipe = Game()->_inputManager.Get();
  ASSERT_TRUE(AdvanceUntil([swipe] { return swipe->IsActive(); }, 3)) << ContractJoined();
  Press(Centre);
  MoveTo(Centre + engine::Vector2(60, 0), 0.2f);
  Release();
  Advance(1);
  EXPECT_TRUE(swipe->IsActive());
  EXPECT_TRUE(swipe->gameObject()->activeSelf());
  DragTo(Centre, Centre - engine::Vector2(400, 0), 0.3f);
  Advance(0.1);
  EXPECT_FALSE(swipe->gameObject()->activeSelf()) << "answered";
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 5)) << ContractJoined();
  EXPECT_TRUE(Has("finish true"));
}

TEST_F(TimberPhotoCheckerFlowTest, APauseDuringTheEndPoseDelaysTheFinishByThePause) {
  Start();
  LockEveryHandle();
  MiniGameSystem::Input::PointerData pointer;
  for (int i = 0; i < 30; ++i) Eraser()->OnDrag(pointer);
  auto* swipe = Game()->_inputManager.Get();
  ASSERT_TRUE(AdvanceUntil([swipe] { return swipe->IsActive(); }, 3));
  WatchReaction();
  DragTo(Centre, Centre - engine::Vector2(400, 0), 0.3f);
  ASSERT_TRUE(AdvanceUntil([this] { return choiceAt >= 0; }, 2));
  Advance(0.5);
  Pause();
  Advance(4);
  EXPECT_FALSE(Has("finish true"));
  Resume();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 2)) << ContractJoined();
  EXPECT_NEAR(TimeOf("finish true") - choiceAt - 4, 1.0, 3 * Frame) << "the end pose's second, less the pause";
}

TEST_F(TimberPhotoCheckerFlowTest, TheRecordListsOneLevelThatCanBeLost) {
  const auto* listed = MiniGames::FindMiniGame(GameData::MiniGameTypes::TimberPhotoChecker);
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->LevelCount, TimberPhotoCheckerLevelCount);
  EXPECT_TRUE(listed->CanFail);
}

}  // namespace
}  // namespace timberphotocheckertest
