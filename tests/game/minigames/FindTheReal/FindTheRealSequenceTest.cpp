// The shell game's timing and its ignored taps: nothing answers a tap during the intro (the
// first-touch area covers the boxes); after the first touch the real item is shown at 1.4 s,
// leaves at 2.5 s and the shuffle starts at 3 s, and until the shuffle ends a box tap gives
// only its haptic; only the first tap after the shuffle counts; with two real boxes both items
// show together, the shuffle starts once and either box wins.
#include <gtest/gtest.h>

#include "platform/engine/animation/AnimationEventHandlers.h"
#include "tests/game/minigames/FindTheReal/FindTheRealFixture.h"

namespace findtherealtest {
namespace {

class FindTheRealSequenceTest : public FindTheRealFixture {};

TEST_F(FindTheRealSequenceTest, ATapDuringTheIntroDoesNothingNotEvenABoxHaptic) {
  StartAuthored();
  RestartIntoTheIntro();  // the first intro plays under the loading screen
  engine::Haptics::ClearCalls();
  TapBox(1);
  Tap(engine::Vector2(540, 960));
  EXPECT_TRUE(engine::Haptics::calls().empty());
  EXPECT_LT(lastTap, 0);
  EXPECT_LT(firstTouchAt, 0);
  EXPECT_TRUE(Gameplay()->_tutorialObject->activeSelf());
  FirstTouch();
  EXPECT_EQ(Transients(0.5f), 1);
  EXPECT_FALSE(Gameplay()->_tutorialObject->activeSelf());
  EXPECT_FALSE(Gameplay()->_genericInputHandler->gameObject()->activeSelf());
}

TEST_F(FindTheRealSequenceTest, TheRealItemShowsAtOnePointFourLeavesAtTwoPointFiveAndTheShuffleStartsAtThree) {
  StartAuthored();
  FirstTouch();
  ASSERT_TRUE(AdvanceUntil([this] { return ItemShown(1); }, 3));
  EXPECT_NEAR(engine::Time::unscaledTime() - firstTouchAt, 1.4, 1.5 / 60);
  EXPECT_EQ(BoxState(1), "Open");
  ASSERT_TRUE(AdvanceUntil([this] { return !ItemShown(1); }, 3));
  EXPECT_NEAR(engine::Time::unscaledTime() - firstTouchAt, 2.5, 2.5 / 60);
  ASSERT_FALSE(Shuffling());
  ASSERT_TRUE(AdvanceUntil([this] { return Shuffling(); }, 3));
  EXPECT_NEAR(engine::Time::unscaledTime() - firstTouchAt, 3.0, 2.5 / 60);
  EXPECT_EQ(BoxState(1), "Close");
  EXPECT_FALSE(ItemShown(0));
  EXPECT_FALSE(ItemShown(2));
}

TEST_F(FindTheRealSequenceTest, BeforeTheShuffleEndsABoxTapGivesOnlyItsHaptic) {
  StartAuthored();
  FirstTouch();
  AdvanceUntil([] { return false; }, 0.5);  // past the first touch's haptic window
  engine::Haptics::ClearCalls();
  TapBox(0);  // the real item on display
  ASSERT_TRUE(AdvanceUntil([this] { return Shuffling(); }, 3));
  AdvanceUntil([] { return false; }, 0.5);
  TapBox(2);  // shuffling
  EXPECT_EQ(Transients(1.0f), 2) << "each tap its haptic";
  EXPECT_EQ(BoxState(0), "Closed");
  EXPECT_EQ(BoxState(2), "Closed");
  UntilShuffled();
  AdvanceUntil([] { return false; }, 3);
  EXPECT_TRUE(Outcome().empty()) << ContractJoined();
}

TEST_F(FindTheRealSequenceTest, OnlyTheFirstTapAfterTheShuffleCounts) {
  StartAuthored();
  FirstTouch();
  UntilShuffled();
  TapBox(2);
  AdvanceUntil([] { return false; }, 0.3);
  engine::Haptics::ClearCalls();
  TapBox(1);  // the real one, too late
  EXPECT_EQ(Transients(1.0f), 1) << "its haptic only";
  EXPECT_NE(BoxState(1), "Open");
  ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 3));
  EXPECT_NEAR(TimeOf("second chance opening") - tappedAt, 2.5, 1.5 / 60);
  EXPECT_FALSE(Has("finish true"));
}

class FindTheRealTwoRealBoxes : public FindTheRealFixture, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(FindTheRealTwoRealBoxes, BothItemsShowTogetherTheShuffleStartsOnceAndEitherWins) {
  StartOn({true, false, true});
  int shuffleEnds = 0;
  engine::AnimationEventHandlers::Register(Gameplay()->gameObject(), FindTheRealGameplayManager::ShufflingEndEvent, Gameplay(),
                                           std::function<void()>([&shuffleEnds] { ++shuffleEnds; }));
  FirstTouch();
  ASSERT_TRUE(AdvanceUntil([this] { return ItemShown(0); }, 3));
  EXPECT_TRUE(ItemShown(2)) << "both at the display point at once";
  UntilShuffled();
  AdvanceUntil([] { return false; }, 3);
  EXPECT_EQ(shuffleEnds, 1) << "enabled twice, started once";
  TapBox(GetParam());
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 2)) << ContractJoined();
}

INSTANTIATE_TEST_SUITE_P(Boxes, FindTheRealTwoRealBoxes, ::testing::Values(std::size_t{0}, std::size_t{2}));

TEST_F(FindTheRealSequenceTest, TheRunningGameStaticDiesWithItsGame) {
  StartAuthored();
  EXPECT_EQ(FindTheRealMinigameManager::Instance.Get(), Game());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([] { return !FindTheRealMinigameManager::Instance; }, 10)) << "destroyed after its finish";
}

}  // namespace
}  // namespace findtherealtest
