// Swinging the note: drags alone never show the first note's buttons, holding it 1.5 above
// the sun does, once, and closes the hint (which moved to its second phase on the first drag);
// a drag right swings toward +x; a drag before the second note arrives moves the target only
// and scales its buttons up 1 s later; Reset turns the rig home and holds the follow until its
// 0.4 s turn ends; a pause before the second note arrives leaves the wait where it was.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/minigames/FakeMoney/FakeMoneyFixture.h"

namespace fakemoneytest {
namespace {

class FakeMoneySwingTest : public FakeMoneyFixture {};

TEST_F(FakeMoneySwingTest, DragsAloneNeverShowTheFirstButtonsTheRiseAboveTheSunDoesOnce) {
  Start();
  UntilArrived(0);
  auto* hint = Game()->Tutorial._animator.Get();
  EXPECT_TRUE(hint->gameObject()->activeSelf());
  Drag({400, 0});
  Drag({-800, 100});
  Frames(2);
  EXPECT_EQ(hint->GetCurrentAnimatorStateInfo(0).name, "Phase_2");
  AdvanceUntil([] { return false; }, 3);
  EXPECT_LT(OverSun(), 1.5f);
  EXPECT_FALSE(ButtonsUp()) << "dragged, not yet held up";
  EXPECT_TRUE(hint->gameObject()->activeSelf());
  Drag({0, 600});
  ASSERT_TRUE(AdvanceUntil([this] { return ButtonsUp(); }, 3));
  EXPECT_GE(OverSun(), 1.5f);
  EXPECT_FALSE(hint->gameObject()->activeSelf());
  UntilButtonsUp();
  // Once: hidden again, lowered and lifted, they stay hidden.
  for (auto o : {Originality::Real, Originality::Fake}) ButtonFor(o)->transform()->SetLocalScale(engine::Vectors::Zero);
  Drag({0, -600});
  AdvanceUntil([this] { return OverSun() < 1.0f; }, 3);
  Drag({0, 600});
  AdvanceUntil([] { return false; }, 2);
  EXPECT_GE(OverSun(), 1.5f);
  EXPECT_FALSE(ButtonsUp());
}

TEST_F(FakeMoneySwingTest, ADragRightMovesTheTargetToPlusXAndUpToMinusY) {
  Start();
  UntilArrived(0);
  auto* target = Controller()->_targetPosWithoutLerp.Get();
  const auto before = target->localPosition();
  Drag({60, 40});
  const auto after = target->localPosition();
  EXPECT_NEAR(after.x - before.x, 60 * Controller()->_stepSize, 1e-3f);
  EXPECT_NEAR(after.y - before.y, -40 * Controller()->_stepSize, 1e-3f);
  AdvanceUntil([] { return false; }, 2);
  const auto angles = Rig()->eulerAngles();
  EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.y, after.x), 0, 0.2f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.x, after.y), 0, 0.2f);
}

TEST_F(FakeMoneySwingTest, ADragBeforeTheSecondNoteArrivesMovesOnlyTheTargetAndScalesItsButtonsUpASecondLater) {
  Start();
  Answer(0, Originality::Fake);
  double firstDrag = -1;
  Note(1)->OnFirstInteraction.Subscribe([&firstDrag] { firstDrag = engine::Time::unscaledTime(); });
  AdvanceUntil([] { return false; }, 0.5);  // the rig has turned home
  const auto home = Rig()->eulerAngles();
  Drag({200, 100});
  ASSERT_GE(firstDrag, 0) << "counts as the second note's first drag";
  EXPECT_FALSE(Note(1)->gameObject()->activeSelf()) << "not yet arrived";
  EXPECT_NE(Controller()->_targetPosWithoutLerp->localPosition(), engine::Vectors::Zero);
  Frames(10);
  EXPECT_LT(engine::Vec::Distance(Rig()->eulerAngles(), home), 1e-3f) << "the rig does not follow before the arrival";
  ASSERT_TRUE(AdvanceUntil([this] { return ButtonsUp(); }, 3));
  EXPECT_NEAR(engine::Time::unscaledTime() - firstDrag, 1.0, Frame);
  UntilArrived(1);
  UntilButtonsUp();
  ASSERT_TRUE(Click(ButtonFor(Originality::Fake)->_button.Get()));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
}

TEST_F(FakeMoneySwingTest, ResetTurnsTheRigHomeAndHoldsTheFollowUntilItsTurnEnds) {
  Start();
  UntilArrived(0);
  Drag({200, 300});
  AdvanceUntil([] { return false; }, 1.5);
  const auto home = Controller()->_initialRotation;
  ASSERT_GT(engine::Vec::Distance(Rig()->eulerAngles(), home), 5.0f);
  const double resetAt = engine::Time::unscaledTime();
  Controller()->Reset();
  EXPECT_TRUE(Controller()->_disabled);
  EXPECT_EQ(Controller()->_targetPosWithoutLerp->localPosition(), engine::Vectors::Zero);
  // A drag during the turn moves the target, but the rig keeps turning home.
  Press(engine::Vector2(540, 600));
  MoveTo(engine::Vector2(840, 600), 0.2f);
  EXPECT_TRUE(Controller()->_disabled);
  EXPECT_GT(Controller()->_targetPosWithoutLerp->localPosition().x, 10.0f);
  EXPECT_LT(std::abs(engine::Mathf::DeltaAngle(Rig()->eulerAngles().y, home.y)), 10.0f);
  Release();
  ASSERT_TRUE(AdvanceUntil([this] { return !Controller()->_disabled; }, 1));
  EXPECT_NEAR(engine::Time::unscaledTime() - resetAt, 0.4, 2.5 / 60);
  EXPECT_LT(engine::Quat::Angle(Rig()->rotation(), engine::Quat::Euler(home)), 0.5f);
  AdvanceUntil([] { return false; }, 1.5);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(Rig()->eulerAngles().y, Controller()->_targetPosWithoutLerp->localPosition().x), 0, 0.5f)
      << "the follow goes on after the turn";
}

TEST_F(FakeMoneySwingTest, APauseBeforeTheSecondNoteArrivesKeepsItsWait) {
  Start();
  Answer(0, Originality::Fake);
  AdvanceUntil([] { return false; }, 0.5);
  Pause();
  AdvanceUntil([] { return false; }, 3);
  EXPECT_FALSE(Note(1)->gameObject()->activeSelf());
  Resume();
  const double resumedAt = engine::Time::unscaledTime();
  UntilArrived(1);
  EXPECT_NEAR(engine::Time::unscaledTime() - resumedAt, 1.75 - 0.5, 2.5 / 60);
  Drag({0, 120});
  UntilButtonsUp();
  ASSERT_TRUE(Click(ButtonFor(Originality::Fake)->_button.Get()));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"stage true", "score 100", "stage true", "score 100", "finish true", "score 50",
                                                 "finish delay"}))
      << ContractJoined();
}

}  // namespace
}  // namespace fakemoneytest
