// The steps of a stage: Decide rises once, only after the stage's first drag, and presses
// before it is up are ignored; the tutorial hand shows in the first stage only, until the
// first drag; a board takes a tap only once the stamp has joined, and only one choice a
// stage; the last stage ends with its boards in place, earlier ones leave as the next come in.
#include <gtest/gtest.h>

#include "tests/game/minigames/PictureOrReal/PictureOrRealFixture.h"

namespace pictureorrealtest {
namespace {

// The tests step through a stage by hand and look between the steps, where a touch must be refused
// or something must still be moving. Each stage needs the same order: boards in, a drag, Decide up
// and enabled, a tap on it, the stamp joined, a tap on a board. Waits on state carry a test from
// step to step, while fixed advances land inside a phase that is checked. Expected times come from
// the game's own constants, so retuning a duration moves the checks with it.
class PictureOrRealStagesTest : public PictureOrRealFixture {
 protected:
  // The Decide button's screen point when it is up.
  engine::Vector2 DecideUpPoint() const {
    // Shifts the button's present centre by the distance it still has to rise, so the point is
    // right at any moment of the move; once the button is up the shift is zero. This holds only
    // while one anchored unit equals one screen unit.
    const auto rect = Decide()->_rectTransform->ScreenRect();
    return engine::Vector2(rect.center().x, rect.center().y + (PictureOrRealDecideButton::ShownY - DecideY()));
  }
};

TEST_F(PictureOrRealStagesTest, DecideRisesOnceAfterTheFirstDragAndIgnoresPressesBeforeItIsUp) {
  StartLevel(1);
  WaitForBoards(0);
  Advance(3);
  EXPECT_FLOAT_EQ(DecideY(), PictureOrRealDecideButton::HiddenY) << "no rise without a drag";
  // Taps the place where Decide will stand, since the button itself is still down at its hidden
  // height.
  Tap(DecideUpPoint());
  EXPECT_FALSE(Has("stage true"));

  // The time returned is that of the first drag event, not of the release, and the appear delay is
  // counted from it. Counting from the release would put the checks 0.2 s late.
  const double dragged = Turn(120, 0.2f);
  const float delay = Level()->_decideButtonAppearDelay;
  // The 0.05 s margins, three frames each, keep both checks clear of the exact frame on which the
  // rise starts or ends.
  AdvanceTo(dragged + delay - 0.05);
  EXPECT_FLOAT_EQ(DecideY(), PictureOrRealDecideButton::HiddenY) << "it waits the appear delay";
  AdvanceTo(dragged + delay + PictureOrRealDecideButton::MoveSeconds + 0.05);
  EXPECT_FLOAT_EQ(DecideY(), PictureOrRealDecideButton::ShownY);
  EXPECT_FALSE(Decide()->_isEnabled) << "pulsing";
  Tap(Decide()->gameObject());
  EXPECT_FALSE(Has("stage true")) << "a press while it pulses is ignored";
  WaitForDecide();
  // Full height does not enable the button yet: it may pulse for up to two PulseSeconds first.
  EXPECT_LE(Now(), dragged + delay + PictureOrRealDecideButton::MoveSeconds + 2 * PictureOrRealDecideButton::PulseSeconds + 0.05);
  Turn(-200);
  Advance(2);
  EXPECT_FALSE(engine::Tween::IsTweening(Decide()->gameObject())) << "later drags raise it no more";
  Tap(Decide()->gameObject());
  EXPECT_EQ(StageEntries(), std::vector<std::string>{"stage true"});
  EXPECT_EQ(HapticCount(engine::HapticTypes::MediumImpact), 1);
  Tap(Decide()->gameObject());
  EXPECT_EQ(StageEntries().size(), 1u) << "one Decide a stage";
  Advance(1);
  EXPECT_FLOAT_EQ(DecideY(), PictureOrRealDecideButton::HiddenY) << "Decide sinks out of view";

  WaitForStamp();
  Tap(Stage(0)->_fakeBoard->gameObject());
  WaitForBoards(1);
  Advance(3);
  EXPECT_FLOAT_EQ(DecideY(), PictureOrRealDecideButton::HiddenY) << "the next stage waits for its own first drag";
  Turn(120);
  WaitForDecide();
  EXPECT_FLOAT_EQ(DecideY(), PictureOrRealDecideButton::ShownY);
}

TEST_F(PictureOrRealStagesTest, TheHandShowsInTheFirstStageOnlyUntilTheFirstDrag) {
  StartLevel(1);
  WaitForBoards(0);
  EXPECT_TRUE(Game()->_tutorialHand->gameObject()->activeSelf());
  EXPECT_EQ(HandState(), "Enter");
  Turn(120);
  Frames(1);
  EXPECT_EQ(HandState(), "Exit");
  EXPECT_TRUE(Level()->IsTutorialShown());
  WaitForDecide();
  Tap(Decide()->gameObject());
  WaitForStamp();
  Tap(Stage(0)->_fakeBoard->gameObject());
  WaitForBoards(1);
  // Stage 1 is in place by now, so a hand shown again would have left the Exit state.
  Frames(2);
  EXPECT_EQ(HandState(), "Exit") << "not again in the second stage";
}

TEST_F(PictureOrRealStagesTest, BoardsTakeOneTapAStageOnlyOnceTheStampHasJoined) {
  StartLevel(1);
  auto* stage = Stage(0);
  int selections = 0;
  stage->OnBoardSelect.Subscribe([&](bool, bool) { ++selections; });
  WaitForBoards(0);
  Tap(stage->_fakeBoard->gameObject());
  EXPECT_EQ(selections, 0) << "the drag area lies over the boards before Decide";
  Turn(120);
  WaitForDecide();
  Tap(Decide()->gameObject());
  // Picks the gap between two events: the boards have turned back and the drag area is off, but
  // the stamp has not joined. The next tap therefore reaches the board itself, and only its
  // disabled state can refuse it.
  Advance(PictureOrRealStageController::TurnBackSeconds + 0.1);
  ASSERT_FALSE(Game()->_inputHandler->gameObject()->activeSelf());
  Tap(stage->_fakeBoard->gameObject());
  EXPECT_EQ(selections, 0) << "the stamp is still on its way";
  EXPECT_FALSE(stage->_fakeBoard->_isEnabled);
  WaitForStamp();
  EXPECT_LE(Now(), TimeOf("stage true") + PictureOrRealStageController::TurnBackSeconds + PictureOrRealStampBehaviour::JoinSeconds + 0.1);
  Tap(stage->_fakeBoard->gameObject());
  EXPECT_EQ(selections, 1);
  EXPECT_EQ(HapticCount(engine::HapticTypes::LightImpact), 1);
  EXPECT_FALSE(stage->_fakeBoard->_isEnabled);
  EXPECT_FALSE(stage->_realBoard->_isEnabled);
  // Calls the handlers directly, past any hit test, so the boards' own refusal is what keeps the
  // count at 1.
  stage->_realBoard->OnSelected({});
  stage->_fakeBoard->OnSelected({});
  EXPECT_EQ(selections, 1) << "one choice a stage";
  Frames(2);
  // The stamp's move follows the height of the chosen board, so the expected state is read from
  // the board instead of being fixed for the level.
  EXPECT_EQ(Stamp()->_animator->GetCurrentAnimatorStateInfo(0).name, Stage(0)->_fakeBoard->IsLowerOne() ? "Down" : "Up");
}

TEST_F(PictureOrRealStagesTest, EarlierStagesLeaveAsTheNextComeInAndTheLastEndsInPlace) {
  StartLevel(1);
  auto* first = Stage(0);
  auto* second = Stage(1);
  const float firstRealX = first->_realBoard->transform()->position().x;
  PlayStage(0, true);
  ASSERT_TRUE(AdvanceUntil([&] { return second->gameObject()->activeSelf(); }, 6));
  EXPECT_TRUE(first->_fakeBoard->_stampMark->activeSelf()) << "the picture shows its stamp mark";
  EXPECT_TRUE(first->gameObject()->activeSelf());
  Frames(3);
  EXPECT_TRUE(Moving(first->_realBoard.Get()) && Moving(second->_realBoard.Get())) << "the old boards leave while the new come in";
  // The sign makes one check serve both sides. A board that entered from the left and moves from
  // -2 to -2.5 gives -0.5 * -1 = 0.5, which is still outward.
  const float outward = first->_realBoard->_enterFrom == EnterFrom::Right ? 1.0f : -1.0f;
  EXPECT_GT((first->_realBoard->transform()->position().x - firstRealX) * outward, 0);
  // With the three frames before it, this wait outlasts the exit but not the longer entry, so the
  // old stage is gone while the new boards still move.
  Advance(PictureOrRealBoardBehaviour::ExitSeconds);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "the old stage goes once its real board has left";
  EXPECT_TRUE(Moving(second->_realBoard.Get())) << "the new boards take 0.8 s";

  WaitForBoards(1);
  // Read only after the entry has ended, so these are resting positions; taken earlier, they would
  // differ from the end even if no board left.
  const auto realAt = second->_realBoard->transform()->position();
  const auto fakeAt = second->_fakeBoard->transform()->position();
  Turn(120);
  WaitForDecide();
  Tap(Decide()->gameObject());
  WaitForStamp();
  Tap(second->_fakeBoard->gameObject());
  ASSERT_TRUE(AdvanceUntil([&] { return Has("finish true"); }, 6)) << ContractJoined();
  EXPECT_TRUE(second->gameObject()->activeSelf()) << "the last stage stays";
  EXPECT_NEAR(second->_realBoard->transform()->position().x, realAt.x, 1e-4) << "its boards do not leave";
  EXPECT_NEAR(second->_fakeBoard->transform()->position().x, fakeAt.x, 1e-4);
}

}  // namespace
}  // namespace pictureorrealtest
