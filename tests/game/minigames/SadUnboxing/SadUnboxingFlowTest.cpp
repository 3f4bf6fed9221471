// The unboxing through the real host and contract: a drag step's scrub runs only once a held
// finger has moved, goes on while it stays down, pauses when it lifts and completes past 0.85 of
// its length (the pose jumps to its end); an animation event that names no step is ignored with
// a warning; only the chosen level is on. After the reveal the item turns under the finger and
// the buttons come 2 s later; the first press is the only answer, though each button carries its
// listener twice. A right call earns 80 1 s after the tap and finishes at 2 s after 0.1 s; a
// wrong one costs 80 at 1 s and opens the second chance at 1.75 s. The game's own player wins
// and loses every level; indexes past the list wrap.
#include <gtest/gtest.h>

#include "game/minigames/SadUnboxing/SadUnboxingTemplate.h"
#include "tests/game/minigames/SadUnboxing/SadUnboxingFixture.h"

namespace sadunboxingtest {
namespace {

struct ScrubCase {
  const char* name;
  bool move;        // the held finger moves 30 px first
  double held;      // seconds held after that
  bool liftAndHold; // lifted, then a new touch held for the same time again
  bool ended;
};

class SadUnboxingScrub : public SadUnboxingFixture, public ::testing::WithParamInterface<ScrubCase> {};

TEST_P(SadUnboxingScrub, TheStepAdvancesOnlyWhileAMovedFingerStaysDown) {
  const auto& c = GetParam();
  StartOn(Headphones);
  SadUnboxing_AnimationPlayers* step = StepAt(0);
  ASSERT_TRUE(step->playWithDrag);
  ASSERT_FLOAT_EQ(step->_animDuration, 0.8f);
  SadUnboxing_Input* input = step->_input.Get();
  ASSERT_TRUE(step->stageRunning);
  Press(ScrubPoint);
  if (c.move) MoveTo(ScrubPoint + engine::Vector2(0, 30), 0.05f);
  const float before = input->CurrentTime;
  Advance(c.held);
  if (!c.move) {
    EXPECT_FLOAT_EQ(input->CurrentTime, 0) << "no movement, no progress";
    EXPECT_TRUE(step->stageRunning);
    Release();
    return;
  }
  if (c.liftAndHold) {
    Release();
    const float paused = input->CurrentTime;
    Advance(1);
    EXPECT_FLOAT_EQ(input->CurrentTime, paused) << "a lift pauses it";
    EXPECT_TRUE(step->stageRunning);
    Press(ScrubPoint);
    MoveTo(ScrubPoint + engine::Vector2(0, 30), 0.05f);
    Advance(c.held);
  }
  if (c.ended) {
    EXPECT_FALSE(step->stageRunning);
    EXPECT_FLOAT_EQ(MotionTime(), 1) << "the pose jumps to its end";
    EXPECT_FLOAT_EQ(input->CurrentTime, 0);
    EXPECT_FALSE(input->gameObject()->activeSelf());
    ASSERT_TRUE(AdvanceUntil([this] { return StepAt(1)->stageRunning; }, 1)) << "the next step's name came with the clip";
  } else {
    EXPECT_TRUE(step->stageRunning);
    EXPECT_GT(input->CurrentTime, before + c.held - 0.1);
    // The pose is set from the time of the frame before at most.
    EXPECT_NEAR(MotionTime(), input->CurrentTime / step->_animDuration, Frame / step->_animDuration + 1e-4);
    EXPECT_LE(MotionTime(), SadUnboxing_AnimationPlayers::MOTION_TIME_ACCEPT);
  }
  Release();
}

// 0.85 of 0.8 s is 0.68 s of scrubbing.
INSTANTIATE_TEST_SUITE_P(Scrubs, SadUnboxingScrub,
                         ::testing::Values(ScrubCase{"HeldStill", false, 1.0, false, false},
                                           ScrubCase{"MovedAndHeldShort", true, 0.5, false, false},
                                           ScrubCase{"MovedAndHeldPastTheMark", true, 0.8, false, true},
                                           ScrubCase{"LiftedHalfwayThenGoesOn", true, 0.4, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SadUnboxingFixture, AnEventNamingNoStepIsIgnoredWithAWarning) {
  StartOn(Sneakers);
  SadUnboxing_AnimationPlayers* running = Level()->CurrentPlayer();
  ASSERT_EQ(running, StepAt(0));
  ASSERT_TRUE(FireEvent(Unboxing(), "OnAnimEvent", std::string("NoSuchStep")));
  EXPECT_TRUE(log.Contains("\"NoSuchStep\" names no step")) << "a warning";
  EXPECT_EQ(Level()->CurrentPlayer(), running);
  EXPECT_FALSE(StepAt(1)->stageRunning);
  EXPECT_FALSE(StepAt(2)->stageRunning);
  // A known name still activates its step.
  ASSERT_TRUE(FireEvent(Unboxing(), "OnAnimEvent", std::string(StepAt(2)->_nextAnimationTrigger)));
  EXPECT_EQ(Level()->CurrentPlayer(), StepAt(2));
}

class SadUnboxingChosen : public SadUnboxingFixture, public ::testing::WithParamInterface<int> {};

TEST_P(SadUnboxingChosen, OnlyTheChosenLevelIsOnAndTheIndexWraps) {
  StartOn(GetParam());
  const int chosen = GetParam() % 2;
  EXPECT_EQ(Level(), Game()->_gameplay->_levels[static_cast<std::size_t>(chosen)].Get());
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(Game()->_gameplay->_levels[static_cast<std::size_t>(i)]->gameObject()->activeInHierarchy(), i == chosen) << i;
  EXPECT_TRUE(Level()->_revealedObject->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Indexes, SadUnboxingChosen, ::testing::Values(0, 1));

// Only the two levels have identifiers; a copy of the template run through the framework's
// steps with an index past them shows the wrap, and the other level switched off.
TEST_F(SadUnboxingFixture, AnIndexPastTheListWrapsToItsLevel) {
  StartOn(0);
  for (int index : {2, 3}) {
    auto* root = BuildSadUnboxingTemplate(nullptr);
    auto* copy = root->GetComponent<SadUnboxing_Minigame>();
    copy->BeforeActivationMiniGame(index, false);
    copy->AfterActivationMiniGame();
    const int chosen = index % 2;
    EXPECT_EQ(copy->_gameplay->CurrentLevel(), copy->_gameplay->_levels[static_cast<std::size_t>(chosen)].Get()) << index;
    EXPECT_FALSE(copy->_gameplay->_levels[static_cast<std::size_t>(1 - chosen)]->gameObject()->activeSelf()) << index;
    engine::Destroy(root);
    Frames(1);
  }
}

TEST_F(SadUnboxingFixture, TheRevealedItemTurnsAndTheButtonsComeTwoSecondsLater) {
  StartOn(Sneakers);
  PlaySteps();
  ASSERT_TRUE(AdvanceUntil([this] { return Level()->_revealedObject->InputEnabled(); }, 2));
  const double revealed = Now();
  EXPECT_FALSE(Decision()->gameObject()->activeSelf());
  const engine::Vector3 target = Level()->_revealedObject->TargetRotation();
  Press(engine::Vector2(540, 900));
  MoveTo(engine::Vector2(590, 900), 0.1f);
  Release();
  const engine::Vector3 turned = Level()->_revealedObject->TargetRotation();
  EXPECT_NEAR(turned.y - target.y, -50 * Level()->_revealedObject->_deltaToEulerValue, 1e-3f);
  EXPECT_NEAR(turned.z, target.z, 1e-3f);
  WaitForButtons();
  EXPECT_NEAR(Now() - revealed, SadUnboxing_Level::DecisionDelay, 2 * Frame);
}

struct CallCase {
  const char* name;
  int level;
  bool tapReal;
  bool right;
};

class SadUnboxingCall : public SadUnboxingFixture, public ::testing::WithParamInterface<CallCase> {};

TEST_P(SadUnboxingCall, OneAnswerOnlyARightOneEarnsAWrongOneCosts) {
  const auto& c = GetParam();
  StartOn(c.level);
  PlaySteps();
  WaitForButtons();
  engine::Button* pressed = c.tapReal ? Decision()->_real.Get() : Decision()->_fake.Get();
  engine::Button* other = c.tapReal ? Decision()->_fake.Get() : Decision()->_real.Get();
  ASSERT_TRUE(Click(pressed));
  ASSERT_TRUE(AdvanceUntil([this] { return Decision()->completed; }, 1));
  const double tapped = Now();
  Click(other);
  Click(pressed);
  if (c.right) {
    ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 4));
    EXPECT_NEAR(TimeOf("score 80") - tapped, 1, 2 * Frame);
    EXPECT_NEAR(TimeOf("finish true") - tapped, 2, 2 * Frame);
    Advance(0.5);
    EXPECT_NEAR(FinishDelay(), SadUnboxing_Minigame::FinishDelay, 2 * Frame);
    auto outcome = Outcome();
    ASSERT_FALSE(outcome.empty());
    outcome.pop_back();
    EXPECT_EQ(outcome, (std::vector<std::string>{"score 80", "finish true", "score 50"}));
  } else {
    ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 4));
    EXPECT_NEAR(TimeOf("score -80") - tapped, 1, 2 * Frame);
    EXPECT_NEAR(TimeOf("second chance opening") - tapped, 1.75, 2 * Frame);
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"score -80", "second chance opening"}));
  }
  EXPECT_EQ(Level()->_anim->GetCurrentAnimatorStateInfo(0).name, "Exit");
  EXPECT_EQ(Decision()->_anim->GetCurrentAnimatorStateInfo(0).name, "Gone");
}

INSTANTIATE_TEST_SUITE_P(Calls, SadUnboxingCall,
                         ::testing::Values(CallCase{"RealCalledReal", Sneakers, true, true}, CallCase{"RealCalledFake", Sneakers, false, false},
                                           CallCase{"FakeCalledFake", Headphones, false, true},
                                           CallCase{"FakeCalledReal", Headphones, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class SadUnboxingPlays : public SadUnboxingFixture, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(SadUnboxingPlays, ThePlayerWinsOrLosesEachLevel) {
  const auto [index, success] = GetParam();
  StartOn(index);
  ASSERT_TRUE(PlayToEnd(success)) << journal.Joined();
  Advance(0.5);
  EXPECT_EQ(Has("finish true"), success);
  EXPECT_EQ(Has("second chance opening"), !success);
  EXPECT_EQ(Has("score 80"), success);
  EXPECT_EQ(Has("score -80"), !success);
  for (const auto& text : ContractTexts()) EXPECT_NE(text.rfind("stage", 0), 0u) << "no stage events: " << text;
}

INSTANTIATE_TEST_SUITE_P(Plays, SadUnboxingPlays,
                         ::testing::Values(std::pair{0, true}, std::pair{0, false}, std::pair{1, true}, std::pair{1, false}));

TEST_F(SadUnboxingFixture, APauseMidPlayLeavesTheEndAsItWas) {
  StartOn(Headphones);
  Press(ScrubPoint);
  MoveTo(ScrubPoint + engine::Vector2(0, 30), 0.05f);
  Advance(0.2);
  Pause();
  Advance(5);
  Resume();
  Release();
  ASSERT_TRUE(PlayToEnd(true)) << journal.Joined();
  Advance(0.5);
  EXPECT_TRUE(Has("finish true"));
}

}  // namespace
}  // namespace sadunboxingtest
