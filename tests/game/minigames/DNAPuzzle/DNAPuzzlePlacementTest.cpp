// Where a released piece goes: into the nearest empty slot it touches (the first touched on a
// tie), home when that nearest slot has been taken meanwhile, home when it touches none. A wrong
// placement is a failed stage with no money, as often as it happens; a tap on the piece frees
// its slot and sends it home. A right one pays 20, is a successful stage and locks the piece,
// from the release on, so a touch during its move into the slot cannot cancel it. A piece sent
// home from a taken slot keeps no touched slots to snap into on a later tap, and a piece tapped
// home keeps no slot: touching it again frees nothing another piece now holds.
#include <gtest/gtest.h>

#include "tests/game/minigames/DNAPuzzle/DNAPuzzleFixture.h"

namespace dnapuzzletest {
namespace {

// On the level with slots 3 and 4 close together (x 0.75 and 1.125), piece 4 (of neither
// type) approaches, touching one slot only, then is released at the final point.
struct ReleaseCase {
  const char* name;
  float approachX;
  float finalX;
  int slot;  // -1: home
};

class DNAPuzzleRelease : public DNAPuzzleFixture, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(DNAPuzzleRelease, GoesToTheNearestTouchedSlotTheFirstOnATie) {
  const auto& c = GetParam();
  StartOnTablet(Vase);
  ASSERT_FLOAT_EQ(Slot(3)->transform()->localPosition().x, 0.75f);
  ASSERT_FLOAT_EQ(Slot(4)->transform()->localPosition().x, 1.125f);
  DNAPuzzleInteractablePart* part = Part(4);
  ASSERT_NE(part->SlotType, Slot(3)->SlotType);
  ASSERT_NE(part->SlotType, Slot(4)->SlotType);
  const float row = Slot(3)->transform()->localPosition().y;
  Hold(part, 0);
  PutAt(part, c.approachX, row);
  ASSERT_EQ(part->InteractedSlots().size(), 1u) << "one slot touched on the way";
  PutAt(part, c.finalX, c.slot < 0 ? 0.0f : row);
  Release(0);
  ASSERT_TRUE(AdvanceUntil([part] { return Resting(part); }, 1));
  const engine::Vector3 at = part->transform()->localPosition();
  const engine::Vector3 expected = c.slot < 0 ? part->Home() : Slot(c.slot)->transform()->localPosition();
  EXPECT_NEAR(at.x, expected.x, 1e-4f);
  EXPECT_NEAR(at.y, expected.y, 1e-4f);
  if (c.slot >= 0) {
    EXPECT_FALSE(Slot(c.slot)->IsSlotEmpty);
    EXPECT_TRUE(Slot(7 - c.slot)->IsSlotEmpty) << "the other one stays open";
    EXPECT_EQ(Count("stage false"), 1);
  } else {
    EXPECT_FALSE(Has("stage false"));
  }
  EXPECT_TRUE(part->InteractedSlots().empty());
}

INSTANTIATE_TEST_SUITE_P(Releases, DNAPuzzleRelease,
                         ::testing::Values(ReleaseCase{"TieFromTheLeftGoesLeft", 0.5625f, 0.9375f, 3},
                                           ReleaseCase{"TieFromTheRightGoesRight", 1.375f, 0.9375f, 4},
                                           ReleaseCase{"NearerBeatsFirstTouched", 1.375f, 0.875f, 3},
                                           ReleaseCase{"NoSlotTouchedGoesHome", 0.5625f, 0.5625f, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DNAPuzzleFixture, NearestTouchedSlotTakenMeanwhileSendsThePieceHomeAndItKeepsNoTouches) {
  StartOnTablet(Vase);
  DNAPuzzleInteractablePart* held = Part(4);       // home right of both slots
  DNAPuzzleInteractablePart* other = Part(2);      // of slot 3's type
  ASSERT_EQ(other->SlotType, Slot(3)->SlotType);
  const float row = Slot(3)->transform()->localPosition().y;
  Hold(held, 0);
  PutAt(held, 0.5625f, row);
  PutAt(held, 0.8f, row);  // nearer slot 3; both touched
  ASSERT_EQ(held->InteractedSlots().size(), 2u);
  // A second finger puts the other piece into slot 3 while the first still holds its piece.
  Hold(other, 1);
  PutAt(other, 0.75f, row);
  Release(1);
  ASSERT_TRUE(AdvanceUntil([other] { return other->Placed(); }, 1));
  Release(0);
  ASSERT_TRUE(AdvanceUntil([held] { return Resting(held); }, 1));
  EXPECT_NEAR(held->transform()->localPosition().x, held->Home().x, 1e-4f) << "home, though slot 4 was touched and empty";
  EXPECT_TRUE(Slot(4)->IsSlotEmpty);
  EXPECT_TRUE(held->InteractedSlots().empty());
  EXPECT_FALSE(held->IsDragging());
  // A later tap at home leaves it home: nothing left over snaps it into slot 4.
  Tap(held->gameObject());
  Advance(0.5);
  EXPECT_NEAR(held->transform()->localPosition().x, held->Home().x, 1e-4f);
  EXPECT_NEAR(held->transform()->localPosition().y, held->Home().y, 1e-4f);
  EXPECT_TRUE(Slot(4)->IsSlotEmpty);
  EXPECT_FALSE(Has("stage false"));
}

TEST_F(DNAPuzzleFixture, WrongPlacementsFailTheStageWithoutMoneyAndATapFreesTheSlot) {
  StartOnTablet(0);
  DNAPuzzleInteractablePart* part = Part(0);
  DNAPuzzleSlotBehaviour* wrong = WrongSlot(part);
  for (int attempt = 1; attempt <= 2; ++attempt) {
    DragInto(part, wrong);
    EXPECT_EQ(Count("stage false"), attempt);
    EXPECT_FALSE(wrong->IsSlotEmpty);
    EXPECT_EQ(part->_strokeSprite->color, engine::Color::Red());
    EXPECT_TRUE(part->IsEnabled());
    // The tap: select and release without a drag.
    Tap(part->gameObject());
    Frames(2);  // the release reaches the piece a frame after the touch ends
    ASSERT_TRUE(AdvanceUntil([part] { return Resting(part); }, 1));
    EXPECT_TRUE(wrong->IsSlotEmpty) << "attempt " << attempt;
    EXPECT_NEAR(engine::Vec::Distance(part->transform()->localPosition(), part->Home()), 0, 1e-4f);
    EXPECT_EQ(part->_strokeSprite->color, engine::Color::White());
  }
  for (const auto& text : ContractTexts()) EXPECT_NE(text.rfind("score", 0), 0u) << text;

  DNAPuzzleSlotBehaviour* right = RightSlot(part);
  DragInto(part, right);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage false", "stage false", "score 20", "stage true"}));
  EXPECT_TRUE(part->Placed());
  EXPECT_FALSE(part->IsEnabled());
  EXPECT_TRUE(right->IsFilledwCorrect);
  EXPECT_EQ(part->_strokeSprite->color, engine::Color::Green());
  // Locked: a drag leaves it in its slot, and the slot stays filled.
  DragBy(part, engine::Vector3(0, -1, 0));
  Advance(0.3);
  EXPECT_NEAR(engine::Vec::Distance(part->transform()->localPosition(), right->transform()->localPosition()), 0, 1e-4f);
  EXPECT_FALSE(right->IsSlotEmpty);
}

TEST_F(DNAPuzzleFixture, APieceTappedHomeForgetsItsOldSlotAndALaterTouchLeavesTheNextPieceThere) {
  StartOnTablet(0);
  DNAPuzzleInteractablePart* first = Part(0);
  DNAPuzzleSlotBehaviour* wrong = WrongSlot(first);
  // Another piece that is wrong in that slot too, so the slot never locks.
  DNAPuzzleInteractablePart* second = nullptr;
  for (int i = 1; i < PartCount() && !second; ++i)
    if (Part(i)->SlotType != wrong->SlotType) second = Part(i);
  ASSERT_NE(second, nullptr);
  DragInto(first, wrong);
  Tap(first->gameObject());
  Frames(2);
  ASSERT_TRUE(AdvanceUntil([first] { return Resting(first); }, 1));
  ASSERT_TRUE(wrong->IsSlotEmpty);
  EXPECT_EQ(first->TargetSlot(), nullptr) << "home, in no slot";

  DragInto(second, wrong);
  ASSERT_FALSE(wrong->IsSlotEmpty);
  // The first piece, touched again at home, leaves the slot to the second.
  Tap(first->gameObject());
  Frames(2);
  ASSERT_TRUE(AdvanceUntil([first] { return Resting(first); }, 1));
  EXPECT_FALSE(wrong->IsSlotEmpty);
  EXPECT_FALSE(wrong->_collider->enabled()) << "closed to other pieces";
  EXPECT_NEAR(engine::Vec::Distance(second->transform()->localPosition(), wrong->transform()->localPosition()), 0, 1e-4f);
}

TEST_F(DNAPuzzleFixture, ATouchDuringTheMoveIntoTheRightSlotCannotCancelIt) {
  StartOnTablet(0);
  DNAPuzzleInteractablePart* part = Part(0);
  DNAPuzzleSlotBehaviour* right = RightSlot(part);
  const engine::Vector2 from = ScreenOf(part->gameObject());
  const engine::Vector3 offset = right->transform()->localPosition() - part->transform()->localPosition();
  Press(from);
  MoveTo(from + engine::Vector2(offset.x, offset.y) / DNAPuzzleInteractablePart::DragStep, 0.2f);
  Release();
  ASSERT_TRUE(engine::Tween::IsTweening(part->gameObject())) << "on its way into the slot";
  EXPECT_FALSE(part->IsEnabled()) << "locked at the release";
  // Touched again mid-move, then dragged away.
  DragBy(part, engine::Vector3(0, -1, 0));
  ASSERT_TRUE(AdvanceUntil([part] { return part->Placed(); }, 1)) << "the move went on";
  EXPECT_NEAR(engine::Vec::Distance(part->transform()->localPosition(), right->transform()->localPosition()), 0, 1e-4f);
  EXPECT_TRUE(right->IsFilledwCorrect);
  EXPECT_FALSE(right->IsSlotEmpty);
  EXPECT_EQ(Count("stage true"), 1);
  EXPECT_EQ(Count("score 20"), 1);
}

TEST_F(DNAPuzzleFixture, TheFinishedPuzzleFadesAway) {
  StartOnTablet(0);
  for (int i = 0; i < PartCount(); ++i) DragInto(Part(i), RightSlot(Part(i)));
  EXPECT_EQ(Tablet()->CurrentFilledSlotCount(), PartCount());
  Advance(0.5);
  for (int i = 0; i < PartCount(); ++i) EXPECT_EQ(Part(i)->_strokeSprite->color.a, 0) << i;
  for (int i = 0; i < PartCount(); ++i) EXPECT_EQ(Slot(i)->_dashLine->color.a, 0) << i;
  EXPECT_EQ(Tablet()->_dnaSprite->color, engine::Color::White());
  EXPECT_EQ(Tablet()->_tutorialParent->transform()->localScale().x, 0) << "the hint left at the first right placement";
}

}  // namespace
}  // namespace dnapuzzletest
