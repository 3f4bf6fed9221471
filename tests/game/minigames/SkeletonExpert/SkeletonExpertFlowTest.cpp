// The flow of a level through the real host and contract: when every bone of a skeleton is
// placed the buttons enter and the camera steps out; the first press is the only answer; a
// right call plays the exit sequence (the skeleton shrinks, 0.15 s later the picture and the
// container close, 0.3 s plus the container's wait after the call the next skeleton comes with
// the camera "In" and the container "Open"); a right call on the last one stops the game's own
// tweens, so neither "In" nor "Open" comes, while a tween owned outside the game runs on, and
// finishes as a success after 1 s; a wrong call costs 80 and opens the second chance 1 s later.
// The game's own player wins and loses every level; indexes past the list wrap; a pause
// mid-play leaves the end as it was.
#include <gtest/gtest.h>

#include "game/minigames/SkeletonExpert/SkeletonExpertTemplate.h"
#include "tests/game/minigames/SkeletonExpert/SkeletonExpertFixture.h"

namespace skeletonexperttest {
namespace {

TEST_F(SkeletonExpertFixture, ARightCallBringsTheNextSkeletonThroughTheExitSequence) {
  StartOn(1);
  SkeletonExpertLevelManager::Skeleton* first = Current();
  ASSERT_EQ(first->falsity, Falsity::Fake);
  EXPECT_FALSE(Level()->Buttons().IsArmed());
  PlaceAll();
  ASSERT_TRUE(AdvanceUntil([this] { return ButtonsShown(); }, 1));
  EXPECT_TRUE(Level()->Buttons().IsArmed());
  EXPECT_EQ(StateOf(Game()->_camAnimator.Get()), "Out");
  EXPECT_FALSE(Game()->_buttonContainer.IsArmed()) << "the manager's own record is left as it was";
  Call(Falsity::Fake);
  const double called = Now();
  EXPECT_FALSE(Level()->Buttons().IsArmed()) << "one answer a skeleton";
  Tap(Level()->Buttons().realButton->gameObject());
  EXPECT_FALSE(Has("score -80"));
  engine::Animator* container = Level()->_containerAnimator.Get();
  ASSERT_TRUE(AdvanceUntil([&] { return StateOf(container) == "Close"; }, 1));
  EXPECT_NEAR(Now() - called, SkeletonExpertLevelManager::ShrinkSeconds, 2 * Frame);
  ASSERT_TRUE(AdvanceUntil([&] { return Current() != first; }, 2));
  EXPECT_NEAR(first->_objectSelf->transform()->localScale().x, 0, 1e-4f) << "shrunk away";
  EXPECT_NEAR(Now() - called, 0.3 + Level()->_containerAnimWaitTime, 2 * Frame);
  EXPECT_TRUE(Current()->IsActive());
  Frames(1);
  EXPECT_EQ(StateOf(Game()->_camAnimator.Get()), "In");
  EXPECT_EQ(StateOf(container), "Open");
  EXPECT_FALSE(Has("finish true"));
}

TEST_F(SkeletonExpertFixture, TheLastRightCallStopsOnlyTheGamesTweensAndWins) {
  StartOn(0);
  // A tween of the scene outside the game.
  auto* outside = engine::GameObject::Create("OutsideTheGame", nullptr);
  engine::Tween::MoveX(outside, 10, 10);
  PlaceAll();
  Call(Falsity::Real);
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 2));
  const double finished = TimeOf("finish true");
  Advance(0.5);  // the game lives on until its finish delay is over
  EXPECT_NE(StateOf(Game()->_camAnimator.Get()), "In");
  EXPECT_NE(StateOf(Level()->_containerAnimator.Get()), "Open");
  EXPECT_EQ(StateOf(Level()->_containerAnimator.Get()), "Close");
  EXPECT_TRUE(engine::Tween::IsTweening(outside)) << "a tween owned outside the game runs on";
  EXPECT_GT(outside->transform()->position().x, 0);
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() > 0; }, 2));
  EXPECT_NEAR(FinishDelay(), SkeletonExpertMinigameManager::FinishDelay, 2 * Frame);
  EXPECT_GT(finished, 0);
  EXPECT_FALSE(Has("score -80"));
  engine::Destroy(outside);
}

TEST_F(SkeletonExpertFixture, AWrongCallCostsEightyAndOpensTheSecondChanceASecondLater) {
  StartOn(0);
  PlaceAll();
  Call(Falsity::Fake);
  const double called = Now();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 3));
  EXPECT_NEAR(TimeOf("score -80") - called, 0, 2 * Frame);
  EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), SkeletonExpertMinigameManager::PopupDelay, 2 * Frame);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score -80", "second chance opening"}));
}

struct PlayCase {
  int index;
  const char* level;
  bool success;
};

class SkeletonExpertPlays : public SkeletonExpertFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(SkeletonExpertPlays, ThePlayerWinsOrLosesEachLevelTheIndexWrapping) {
  const auto& c = GetParam();
  StartOn(c.index);
  EXPECT_EQ(Level()->name(), c.level);
  ASSERT_TRUE(PlayToEnd(c.success)) << journal.Joined();
  if (c.success) {
    ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() > 0; }, 3));
  }
  Advance(0.5);
  auto outcome = Outcome();
  if (c.success) {
    ASSERT_FALSE(outcome.empty());
    EXPECT_EQ(outcome.back().rfind("finish delay", 0), 0u);
    outcome.pop_back();
    EXPECT_EQ(outcome, (std::vector<std::string>{"finish true", "score 50"})) << "no stages, no score of its own";
  } else {
    EXPECT_EQ(outcome, (std::vector<std::string>{"score -80", "second chance opening"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, SkeletonExpertPlays,
                         ::testing::Values(PlayCase{0, "Level_OneSkeleton", true}, PlayCase{0, "Level_OneSkeleton", false},
                                           PlayCase{1, "Level_TwoSkeletons", true}, PlayCase{1, "Level_TwoSkeletons", false}));

class SkeletonExpertWrap : public SkeletonExpertFixture, public ::testing::WithParamInterface<std::pair<int, const char*>> {};

// Only the two levels have identifiers; a copy of the template run through the framework's
// steps with the index shows the wrap.
TEST_P(SkeletonExpertWrap, AnIndexPastTheListWrapsToItsLevel) {
  StartOn(0);
  auto* root = BuildSkeletonExpertTemplate(nullptr);
  auto* copy = root->GetComponent<SkeletonExpertMinigameManager>();
  copy->BeforeActivationMiniGame(GetParam().first, false);
  ASSERT_NE(copy->CurrentLevel(), nullptr);
  EXPECT_EQ(copy->CurrentLevel()->name(), GetParam().second);
  engine::Destroy(root);
  Frames(1);
}

INSTANTIATE_TEST_SUITE_P(Indexes, SkeletonExpertWrap, ::testing::Values(std::pair{2, "Level_OneSkeleton"}, std::pair{3, "Level_TwoSkeletons"}));

TEST_F(SkeletonExpertFixture, APauseMidPlayLeavesTheEndAsItWas) {
  StartOn(1);
  PlaceBone(Bone(0));
  Pause();
  Advance(10);
  Resume();
  ASSERT_TRUE(PlayToEnd(true)) << journal.Joined();
  Advance(0.5);
  EXPECT_TRUE(Has("finish true"));
  EXPECT_FALSE(Has("second chance opening"));
}

}  // namespace
}  // namespace skeletonexperttest
