// The slot: a card brought into its entry zone snaps to the swipe placement in 0.15 s, then
// each vertical drag event moves its target by -right x dy x _stepValue with z clamped to the
// slot; reaching the end pays whatever the card's pay type; a leftward move of _changeOutDelta
// from the first swipe drag takes it out, one pixel less does not. A release anywhere sends
// the card home in 0.15 s and resets the terminal's screen.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeCreditCard/FakeCreditCardFixture.h"

namespace fakecreditcardtest {
namespace {

// These tests carry a card to the slot's entry and watch two flags: IsOnOut drops when the snap
// begins, and IsOnSwipe rises once the first snap has ended. From there they drag by exact pixels
// through DragBy, which keeps the finger's position in the fixture, so each drag adds to the last.
// A card must be in the slot before a drag counts as a swipe, which is why most tests go through
// IntoSlot first.
class FakeCreditCardSlotTest : public FakeCreditCardFixture {};

TEST_F(FakeCreditCardSlotTest, TheCardSnapsIntoTheSlotAndSwipesAlongItWithinItsClamps) {
  StartLevel();
  auto* card = Card(1);
  Carry(card, card->_triggerChangePosition);
  ASSERT_TRUE(AdvanceUntil([card] { return !card->IsOnOut(); }, 2));
  const double entered = Now();
  EXPECT_EQ(Terminal()->ScreenText(), Terminal()->_slideDown);
  ASSERT_TRUE(AdvanceUntil([card] { return card->IsOnSwipe(); }, 1));
  EXPECT_LE(Now() - entered, FakeCCardController::SnapSeconds + 2 * Frame) << "swiping once the first snap has ended";
  // IsOnSwipe alone is too early to measure the placement: more snaps may have started while the
  // card was in the entry zone, so the last tween has to end first.
  ASSERT_TRUE(AdvanceUntil([card] { return !engine::Tween::IsTweening(card->gameObject()); }, 1));
  const auto slot = card->_changeSwipePosition.Get();
  EXPECT_NEAR(engine::Vec::Distance(card->transform()->position(), slot->position()), 0, 1e-3);
  EXPECT_NEAR(card->transform()->eulerAngles().y, slot->eulerAngles().y, 0.01);

  // Both are read before the drag, which moves the card. For 12 pixels down the expected target is
  // from + right x 12 x _stepValue, as the two minus signs cancel.
  const auto from = card->transform()->position();
  const auto right = card->transform()->right();
  DragBy({0, -12});
  const auto expected = from - right * (-12 * card->_stepValue);
  EXPECT_NEAR(card->SwipeTargetPosition().z, expected.z, 1e-4);
  EXPECT_NEAR(card->SwipeTargetPosition().x, expected.x, 1e-4);
  EXPECT_LT(card->transform()->position().z, from.z) << "down the slot";

  // Far more than the slot's length, so the target must stop at the upper clamp. That end doesn't
  // pay; the paying end lies the other way, down the slot.
  DragBy({0, 400});
  EXPECT_FLOAT_EQ(card->SwipeTargetPosition().z, card->_slideMaxClamp) << "clamped at the slot's top";
  EXPECT_FALSE(card->IsDisabled);
  Release();
}

struct EndCase {
  const char* name;
  int card;
  const char* slip;
};

class SlotEnd : public FakeCreditCardSlotTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SlotEnd, ReachingTheEndPaysForEitherPayType) {
  const auto& c = GetParam();
  StartLevel();
  auto* card = Card(c.card);
  // Far from the slot's end, so the distance check below doesn't pass by accident if the event is
  // never raised. The position is taken inside the callback, at the moment of payment, before the
  // card can move on.
  float paidAt = -100;
  card->CardBehaviour()->OnSlidePayment.Subscribe([&](PayType, FakeCCardController* paid) { paidAt = paid->transform()->position().z; });
  IntoSlot(card);
  // SwipeDown drags 8 pixels a frame and gives up after 120 drags, 960 pixels in all.
  ASSERT_TRUE(SwipeDown(card));
  EXPECT_LE(std::abs(paidAt - card->CardBehaviour()->_slideEndPoint->position().z), card->CardBehaviour()->_endCheckDistance)
      << "paid at the slot's end";
  EXPECT_TRUE(Level()->transform()->Find(c.slip)->gameObject()->activeSelf());
  EXPECT_EQ(Level()->CurrentCard(), card);
  Release();
}

INSTANTIATE_TEST_SUITE_P(Slot, SlotEnd,
                         ::testing::Values(EndCase{"ContactlessCard", 0, "Terminal/ApprovedSlip"},
                                           EndCase{"SlideCard", 1, "Terminal/RejectedSlip"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeCreditCardSlotTest, TheChangeOutDeltaTakesTheCardOutAndOnePixelLessDoesNot) {
  StartLevel();
  auto* card = Card(1);
  IntoSlot(card);
  // This first drag fixes the point from which the leftward move is measured; entering the slot
  // doesn't.
  DragBy({0, -10});
  const auto first = card->FirstSwipePosition();
  EXPECT_EQ(first, finger) << "taken at the first swipe drag";
  const float delta = card->_changeOutDelta;
  // The drags add up: with a delta of 50, say, the finger is 49 pixels left here and exactly 50
  // after the next drag, so reaching the delta is enough.
  DragBy({-(delta - 1), 0});
  // Twice the snap's 0.15 s, long enough for a mistaken exit to show.
  Advance(0.3);
  EXPECT_TRUE(card->IsOnSwipe()) << "one pixel short stays in the slot";
  EXPECT_FALSE(card->IsOnOut());
  DragBy({-1, 0});
  ASSERT_TRUE(AdvanceUntil([card] { return card->IsOnOut(); }, 1));
  Frames(1);
  EXPECT_FALSE(card->IsOnSwipe());
  EXPECT_NEAR(card->transform()->position().x, card->_outSwipePosition->position().x, 0.3) << "out of the slot";
  Release();
}

struct ReleaseCase {
  const char* name;
  int card;
  enum { Elsewhere, OverTheReader, InTheSlot, DuringTheSnap } where;
};

class ReleaseAnywhere : public FakeCreditCardSlotTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseAnywhere, TheCardGoesHomeAndTheScreenResets) {
  const auto& c = GetParam();
  StartLevel();
  auto* card = Card(c.card);
  // Home is wherever the card rests before it is picked up, so this must be read ahead of the
  // switch.
  const auto home = card->transform()->position();
  const auto homeYaw = card->transform()->eulerAngles().y;
  // Each case that depends on a state waits for it before the release; otherwise the test could
  // pass without having reached the moment it is named after.
  switch (c.where) {
    case ReleaseCase::Elsewhere: Carry(card, home + engine::Vector3(0.5f, 0, 2)); break;
    case ReleaseCase::OverTheReader:
      Carry(card, ReadingPoint());
      ASSERT_TRUE(AdvanceUntil([this] { return Terminal()->IsFilling(); }, 2));
      break;
    case ReleaseCase::InTheSlot: IntoSlot(card); break;
    case ReleaseCase::DuringTheSnap:
      Carry(card, card->_triggerChangePosition);
      ASSERT_TRUE(AdvanceUntil([card] { return !card->IsOnOut(); }, 2));
      // The first snap is still running here, so the release has to take over from a tween in
      // progress.
      ASSERT_FALSE(card->IsOnSwipe());
      break;
  }
  Release();
  // The margin of 0.02 s is just over one frame at 60 frames a second.
  Advance(FakeCCardController::SnapSeconds + 0.02);
  EXPECT_NEAR(engine::Vec::Distance(card->transform()->position(), home), 0, 1e-3);
  EXPECT_NEAR(card->transform()->eulerAngles().y, homeYaw, 0.01);
  EXPECT_FALSE(card->IsSelected());
  EXPECT_FALSE(card->IsOnSwipe());
  EXPECT_TRUE(card->IsOnOut());
  EXPECT_EQ(Terminal()->ScreenText(), Terminal()->_defaultText);
  EXPECT_EQ(Terminal()->ScreenColor(), Terminal()->_defaultColor);
  EXPECT_FALSE(Terminal()->IsFilling());
  // A snap left over from before the release would show up in this time, by pulling the card back
  // or by turning the swipe on.
  Advance(0.5);
  EXPECT_NEAR(engine::Vec::Distance(card->transform()->position(), home), 0, 1e-3) << "and stays there";
  EXPECT_FALSE(card->IsOnSwipe());
}

// The reader case needs card 0, because it waits for the bar to fill and the slide-only card 1
// never fills it.
INSTANTIATE_TEST_SUITE_P(Slot, ReleaseAnywhere,
                         ::testing::Values(ReleaseCase{"Elsewhere", 2, ReleaseCase::Elsewhere},
                                           ReleaseCase{"OverTheReader", 0, ReleaseCase::OverTheReader},
                                           ReleaseCase{"InTheSlot", 1, ReleaseCase::InTheSlot},
                                           ReleaseCase{"DuringTheSnapIntoTheSlot", 1, ReleaseCase::DuringTheSnap}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fakecreditcardtest
