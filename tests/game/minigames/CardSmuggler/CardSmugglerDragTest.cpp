// Dragging the card: its buttons scale up 2 s after card 0's first drag, 1 s after card 1's
// and at the next frame for card 2; a tap without a drag plays the light haptic and arms
// nothing; the drag target moves against the finger in x, with the finger in y when the card
// faces the player and against it when turned away, and stays within its bounds; a pause
// before the first drag leaves the wait for it where it was.
#include <gtest/gtest.h>

#include "tests/game/minigames/CardSmuggler/CardSmugglerFixture.h"

namespace cardsmugglertest {
namespace {

class CardSmugglerDragTest : public CardSmugglerFixture {
 protected:
  double ButtonsAfterDrag(std::size_t i) {
    UntilArrived(i);
    EXPECT_FALSE(ButtonsUp());
    // One quick movement: the first drag event comes with it.
    Press(engine::Vector2(540, 1000));
    MoveTo(engine::Vector2(700, 1080), 0);
    EXPECT_GE(firstDragAt[i], 0);
    EXPECT_TRUE(AdvanceUntil([this] { return ButtonsUp(); }, 4));
    const double at = engine::Time::unscaledTime() - firstDragAt[i];
    Release();
    UntilButtonsUp();
    return at;
  }
};

TEST_F(CardSmugglerDragTest, ButtonsComeTwoSecondsAfterTheFirstCardsDragOneForTheSecondAtOnceForTheThird) {
  Start();
  EXPECT_NEAR(ButtonsAfterDrag(0), 2.0, Frame);
  ASSERT_TRUE(Click(RealButton()->_button.Get()));
  EXPECT_NEAR(ButtonsAfterDrag(1), 1.0, Frame);
  ASSERT_TRUE(Click(FakeButton()->_button.Get()));
  EXPECT_NEAR(ButtonsAfterDrag(2), 0.0, Frame);
}

TEST_F(CardSmugglerDragTest, TheHintShowsUntilTheFirstDrag) {
  Start();
  UntilArrived(0);
  auto* hint = Game()->Tutorial._animator->gameObject();
  EXPECT_TRUE(hint->activeSelf());
  Drag({150, 0});
  Frames(2);
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(CardSmugglerDragTest, ATapWithoutADragPlaysTheLightHapticAndArmsNothing) {
  Start();
  UntilArrived(0);
  engine::Haptics::ClearCalls();
  const auto target = Card(0)->_targetPosWithoutLerp->localPosition();
  const auto angles = Card(0)->Card()->transform()->eulerAngles();
  Tap(engine::Vector2(540, 1000));
  AdvanceUntil([] { return false; }, 3);
  EXPECT_EQ(Transients(0.5f, 1.0f), 1);
  EXPECT_FALSE(Card(0)->DragExecuted);
  EXPECT_LT(firstDragAt[0], 0);
  EXPECT_FALSE(ButtonsUp());
  EXPECT_EQ(Card(0)->_targetPosWithoutLerp->localPosition(), target);
  EXPECT_LT(engine::Vec::Distance(Card(0)->Card()->transform()->eulerAngles(), angles), 1e-3f) << "not tilted";
  EXPECT_TRUE(Outcome().empty());
}

struct FacingCase {
  const char* name;
  float cardY;   // the card's Euler y when it starts
  float ySense;  // the target's y change for a finger moving up
};

class CardSmugglerFacing : public CardSmugglerFixture, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(CardSmugglerFacing, TheTargetMovesAgainstTheFingerInXAndByTheFacingInY) {
  const auto& c = GetParam();
  Start();
  Answer(0, Originality::Real);
  // Card 1 has not started yet: it takes the facing as its offset when it arrives.
  Card(1)->Card()->transform()->SetEulerAngles(engine::Vector3(0, c.cardY, 0));
  UntilArrived(1);
  auto* target = Card(1)->_targetPosWithoutLerp.Get();
  const auto before = target->localPosition();
  Drag({50, 40}, false);
  const auto after = target->localPosition();
  const float step = Card(1)->_stepSize;
  EXPECT_NEAR(after.x - before.x, -50 * step, 1e-3f) << "right moves the target to -x";
  EXPECT_NEAR(after.y - before.y, c.ySense * 40 * step, 1e-3f);
  // The card tilts toward the target's position, read as degrees over its start angles.
  AdvanceUntil([] { return false; }, 2);
  const auto angles = Card(1)->Card()->transform()->eulerAngles();
  EXPECT_NEAR(engine::Mathf::DeltaAngle(angles.y, c.cardY + after.x), 0, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Facings, CardSmugglerFacing,
                         ::testing::Values(FacingCase{"TurnedAway", 180, -1}, FacingCase{"TurnedAwayAt100", 100, -1},
                                           FacingCase{"Facing", 0, 1}, FacingCase{"FacingAt300", 300, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CardSmugglerDragTest, ADragBeyondABoundStopsThereAndADragBackLeavesItAtOnce) {
  Start();
  UntilArrived(0);
  auto* card = Card(0);
  auto* target = card->_targetPosWithoutLerp.Get();
  Drag({-900, 0}, false);
  EXPECT_FLOAT_EQ(target->localPosition().x, card->_xMax);
  Drag({-300, 0}, false);
  EXPECT_FLOAT_EQ(target->localPosition().x, card->_xMax);
  Drag({20, 0}, false);
  EXPECT_NEAR(target->localPosition().x, card->_xMax - 20 * card->_stepSize, 1e-3f);
}

TEST_F(CardSmugglerDragTest, APauseBeforeTheFirstDragKeepsTheWaitAndTheRunStillEndsRight) {
  Start();
  UntilArrived(0);
  Pause();
  AdvanceUntil([] { return false; }, 3);
  EXPECT_FALSE(ButtonsUp());
  Resume();
  Frames(2);
  EXPECT_TRUE(Game()->Tutorial._animator->gameObject()->activeSelf()) << "still waiting for the first drag";
  EXPECT_NEAR(ButtonsAfterDrag(0), 2.0, Frame);
  EXPECT_FALSE(Game()->Tutorial._animator->gameObject()->activeSelf());
  ASSERT_TRUE(Click(RealButton()->_button.Get()));
  Answer(1, Originality::Fake);
  Answer(2, Originality::Fake);
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"stage true", "score 80", "stage true", "stage true", "finish true", "score 50",
                                                 "finish delay"}))
      << ContractJoined();
}

}  // namespace
}  // namespace cardsmugglertest
