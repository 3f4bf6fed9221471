// The flow of a level through the real host and contract: the customer puts the object down,
// a tap sends it into the box, the tablet comes up; the decision buttons enter 2.5 s after the
// last right placement; a right call makes the customer sad and finishes as a success after
// 1.2 s; a wrong one makes the customer happy, costs 80 and opens the second chance 1.2 s
// later. Only the first press counts. The game's own player wins and loses every level; level
// indexes past the list wrap; a pause mid-play leaves the end as it was.
#include <gtest/gtest.h>

#include "game/minigames/DNAPuzzle/DNAPuzzleTemplate.h"
#include "tests/game/minigames/DNAPuzzle/DNAPuzzleFixture.h"

namespace dnapuzzletest {
namespace {

TEST_F(DNAPuzzleFixture, TheButtonsEnterTwoAndAHalfSecondsAfterTheLastRightPlacement) {
  StartOnTablet(1);
  for (int i = 0; i < PartCount(); ++i) {
    DNAPuzzleInteractablePart* part = Part(i);
    const std::string name = part->name();
    DragBy(part, RightSlot(part)->transform()->localPosition() - part->transform()->localPosition());
    ASSERT_TRUE(AdvanceUntil([part] { return part->Placed(); }, 1)) << name;
    EXPECT_FALSE(ButtonsShown());
  }
  const double last = Now();
  ASSERT_TRUE(AdvanceUntil([this] { return ButtonsShown(); }, 4));
  EXPECT_NEAR(Now() - last, 2.5, 2 * Frame);
  EXPECT_EQ(Count("stage true"), PartCount());
  EXPECT_EQ(Count("score 20"), PartCount());
}

struct CallCase {
  const char* name;
  int level;       // Watch is fake, Bag real
  bool callFake;
  bool right;
};

class DNAPuzzleCall : public DNAPuzzleFixture, public ::testing::WithParamInterface<CallCase> {};

TEST_P(DNAPuzzleCall, ARightCallWinsAWrongOneCostsAndOpensTheSecondChance) {
  const auto& c = GetParam();
  StartOnTablet(c.level);
  ASSERT_EQ(Level()->IsObjectFake, c.level == 0);
  for (int i = 0; i < PartCount(); ++i) DragInto(Part(i), RightSlot(Part(i)));
  ASSERT_TRUE(AdvanceUntil([this] { return ButtonsShown(); }, 4));
  auto* pressed = Button(c.callFake ? "FakeButton" : "RealButton");
  ASSERT_TRUE(Click(pressed->GetComponent<engine::Button>()));
  ASSERT_TRUE(AdvanceUntil([this] { return Game()->IsFinish(); }, 1));
  const double tapped = Now();
  Frames(1);
  EXPECT_EQ(Level()->_customerBehaviour->_animator->GetCurrentAnimatorStateInfo(0).name, c.right ? "Sad" : "Happy");
  EXPECT_EQ(Tablet()->_animator->GetCurrentAnimatorStateInfo(0).name, "ButtonClicked");
  EXPECT_EQ(Game()->_endDecisionAnimator->GetCurrentAnimatorStateInfo(0).name, c.callFake ? "FakeTap" : "RealTap");
  // The other button, then the same again: nothing more.
  Game()->ButtonClicked(!c.callFake);
  Game()->ButtonClicked(c.callFake);
  if (c.right) {
    ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 3));
    ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() > 0; }, 3));
    EXPECT_NEAR(FinishDelay(), DNAPuzzleMinigameManager::FinishDelay, 2 * Frame);
    EXPECT_FALSE(Has("score -80"));
    Advance(2);
    EXPECT_FALSE(Has("second chance opening"));
    EXPECT_EQ(Count("finish true"), 1);
  } else {
    ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 3));
    EXPECT_NEAR(TimeOf("score -80") - tapped, 0, 2 * Frame);
    EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), DNAPuzzleMinigameManager::PopupDelay, 2 * Frame);
    EXPECT_EQ(Count("score -80"), 1);
    EXPECT_FALSE(Has("finish true"));
  }
}

INSTANTIATE_TEST_SUITE_P(Calls, DNAPuzzleCall,
                         ::testing::Values(CallCase{"FakeCalledFake", 0, true, true}, CallCase{"FakeCalledReal", 0, false, false},
                                           CallCase{"RealCalledReal", 1, false, true}, CallCase{"RealCalledFake", 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlayCase {
  int index;
  const char* level;
  int pieces;
  bool success;
};

class DNAPuzzlePlays : public DNAPuzzleFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(DNAPuzzlePlays, ThePlayerWinsOrLosesEachLevelTheIndexWrapping) {
  const auto& c = GetParam();
  StartOn(c.index);
  EXPECT_EQ(Level()->name(), c.level);
  EXPECT_EQ(PartCount(), c.pieces);
  ASSERT_TRUE(PlayToEnd(c.success)) << journal.Joined();
  Advance(0.5);
  std::vector<std::string> expected;
  for (int i = 0; i < c.pieces; ++i) expected.insert(expected.end(), {"score 20", "stage true"});
  if (c.success)
    expected.insert(expected.end(), {"finish true", "score 50"});
  else
    expected.insert(expected.end(), {"score -80", "second chance opening"});
  if (c.success) {
    ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() > 0; }, 3));
  }
  auto outcome = Outcome();
  if (c.success) {
    ASSERT_FALSE(outcome.empty());
    EXPECT_EQ(outcome.back().rfind("finish delay", 0), 0u);
    EXPECT_NEAR(FinishDelay(), DNAPuzzleMinigameManager::FinishDelay, 2 * Frame);
    outcome.pop_back();
  }
  EXPECT_EQ(outcome, expected) << ContractJoined();
}

INSTANTIATE_TEST_SUITE_P(Levels, DNAPuzzlePlays,
                         ::testing::Values(PlayCase{0, "Level_Watch", 3, true}, PlayCase{0, "Level_Watch", 3, false},
                                           PlayCase{1, "Level_Bag", 4, true}, PlayCase{1, "Level_Bag", 4, false},
                                           PlayCase{2, "Level_Vase", 5, true}, PlayCase{2, "Level_Vase", 5, false}));

struct WrapCase {
  int index;
  const char* level;
};

class DNAPuzzleWrap : public DNAPuzzleFixture, public ::testing::WithParamInterface<WrapCase> {};

// Only the three levels have identifiers; a copy of the template run through the framework's
// steps with the index shows the wrap.
TEST_P(DNAPuzzleWrap, AnIndexPastTheListWrapsToItsLevel) {
  StartOn(0);
  auto* root = BuildDNAPuzzleTemplate(nullptr);
  auto* copy = root->GetComponent<DNAPuzzleMinigameManager>();
  copy->BeforeActivationMiniGame(GetParam().index, false);
  copy->AfterActivationMiniGame();
  ASSERT_NE(copy->CurrentLevel(), nullptr);
  EXPECT_EQ(copy->CurrentLevel()->name(), GetParam().level);
  engine::Destroy(root);
  Frames(1);
}

INSTANTIATE_TEST_SUITE_P(Indexes, DNAPuzzleWrap, ::testing::Values(WrapCase{3, "Level_Watch"}, WrapCase{5, "Level_Vase"}, WrapCase{7, "Level_Bag"}));

TEST_F(DNAPuzzleFixture, APauseMidPlayLeavesTheEndAsItWas) {
  StartOnTablet(0);
  DragInto(Part(0), RightSlot(Part(0)));
  Pause();
  Advance(10);
  Resume();
  ASSERT_TRUE(PlayToEnd(true)) << journal.Joined();
  Advance(0.5);
  EXPECT_EQ(Count("stage true"), PartCount());
  EXPECT_TRUE(Has("finish true"));
}

}  // namespace
}  // namespace dnapuzzletest
