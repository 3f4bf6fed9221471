// The product line through the real host and contract: four shreds win (+80, the finish 1 s
// later with a 0.1 s delay) in either play; real products and fakes in flight ignore taps and
// time alone never ends the level; the shredder's slots go 1, 2, 0, 1; a late shred counts past
// the target without a second finish and after the win no product reacts.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/minigames/ProductLine/ProductLineFixture.h"

namespace productlinetest {
namespace {

class ProductLineShred : public ProductLineFixture {};

class ProductLinePlays : public ProductLineFixture, public ::testing::WithParamInterface<bool> {};

// Both plays expect the same win: a play asked to fail still ends with four shreds and a
// successful finish, as time and wrong taps cannot lose this game.
TEST_P(ProductLinePlays, FourShredsWin) {
  const bool success = GetParam();
  {
    StartOn(0);
    ASSERT_TRUE(PlayToEnd(success)) << journal.Joined();
    // The play can end before the finish delay has been measured; it reads below zero until then,
    // so it is waited for before the outcome is compared.
    ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3));
    ExpectWonWithEighty();
    EXPECT_NEAR(TimeOf("finish true") - TimeOf("score 80"), 1.0, 0.05);
    EXPECT_NEAR(FinishDelay(), 0.1, 0.05);
    EXPECT_EQ(journal.Count("shredded"), 4u);
    EXPECT_EQ(Level()->_currentShreddedText->text, "4");
    EXPECT_EQ(Level()->_totalShreddedText->text, "4");
  }
}

INSTANTIATE_TEST_SUITE_P(EitherPlay, ProductLinePlays, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "SuccessPlay" : "FailurePlay"); });

TEST_F(ProductLineShred, RealProductsAndFakesInFlightIgnoreTapsAndTimeAloneNeverEndsIt) {
  StartOn(0);
  // A real product must stay on the line and give no soft haptic. The haptic calls were cleared
  // when the level was watched, so the count starts at zero.
  auto* real = Real();
  Tap(real->gameObject());
  Frames(3);
  EXPECT_TRUE(OnTheLine(real));
  EXPECT_EQ(HapticCount(engine::HapticTypes::SoftImpact), 0);
  auto* fake = FakeInSight();
  ASSERT_NE(fake, nullptr);
  Tap(fake->gameObject());
  Frames(3);
  ASSERT_TRUE(fake->disableInput);
  // The first tap takes slot 1, not slot 0, because the index moves on before a slot is handed
  // out.
  EXPECT_EQ(Level()->_shredder->CurrentShredIndex(), 1);
  Tap(fake->gameObject());
  Frames(3);
  EXPECT_EQ(Level()->_shredder->CurrentShredIndex(), 1) << "a second tap in flight takes no slot";
  Advance(1);
  EXPECT_EQ(journal.Count("shredded"), 1u);
  // Long enough for the shredded fake to come back and for products to ride the line again. The
  // count must stay at 1 and the contract must report no score or finish.
  Advance(40);
  EXPECT_EQ(Level()->CorrectlyShredded(), 1);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{})) << ContractJoined();
}

// The shredder is asked directly, with no product in flight. Its index starts at 0 and is raised
// before use, wrapping after the third slot: 1, 2, 0, 1.
TEST_F(ProductLineShred, TheSlotsAreUsedInTurnFromSlotOne) {
  StartOn(0);
  auto* shredder = Level()->_shredder.Get();
  std::vector<engine::Transform*> used;
  for (int i = 0; i < 4; ++i) used.push_back(shredder->ReturnAvailableShredTransform());
  const auto& slots = shredder->_shredTransforms;
  EXPECT_EQ(used, (std::vector<engine::Transform*>{slots[1].Get(), slots[2].Get(), slots[0].Get(), slots[1].Get()}));
}

TEST_F(ProductLineShred, ATappedFakeFliesIntoTheNextSlot) {
  StartOn(0);
  auto* fake = FakeInSight();
  ASSERT_NE(fake, nullptr);
  Tap(fake->gameObject());
  Frames(2);
  // The fake becomes a child of its slot at the start of the flight, so its local position shrinks
  // to zero as it arrives.
  EXPECT_EQ(fake->transform()->parent(), Level()->_shredder->_shredTransforms[1].Get());
  EXPECT_EQ(HapticCount(engine::HapticTypes::SoftImpact), 1);
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("shredded") == 1; }, 1.5));
  EXPECT_NEAR(engine::Vec::Magnitude(fake->transform()->localPosition()), 0, 1e-3);
  const auto turned = engine::Quat::Euler(ProductLine_Product::ShredEuler);
  // Directions are compared instead of Euler angles, since different angles can describe one
  // rotation. Forward and up together fix the whole orientation.
  EXPECT_LT(engine::Vec::Distance(fake->transform()->forward(), turned * engine::Vector3(0, 0, 1)), 1e-3f);
  EXPECT_LT(engine::Vec::Distance(fake->transform()->up(), turned * engine::Vector3(0, 1, 0)), 1e-3f);
}

TEST_F(ProductLineShred, ALateShredCountsPastTheTargetWithoutASecondFinish) {
  // Two fakes with a real product between them, and a target of one shred, so the second fake is
  // the one that goes past the target.
  StartOnSheet({"Level_TwoFakes", {true, false, true}, 1, 3});
  // Both fakes are tapped before either is shredded: the win switches off the input of the
  // products, and a later tap would be ignored.
  Tap(Fake(0)->gameObject());
  Tap(Fake(1)->gameObject());
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("shredded") == 2; }, 2));
  EXPECT_EQ(Level()->CorrectlyShredded(), 2);
  EXPECT_EQ(Level()->_currentShreddedText->text, "2");
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3));
  // Leaves time for a second finish to show up before the outcome is checked for exactly one.
  Advance(1);
  ExpectWonWithEighty();
}

TEST_F(ProductLineShred, AfterTheWinNoProductReacts) {
  StartOnSheet({"Level_OneShot", {true, false, true}, 1, 3});
  Tap(Fake(0)->gameObject());
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("shredded") == 1; }, 2));
  // This includes the real product and the fake that was never tapped, not just the one that was
  // shredded.
  for (const auto& p : Level()->_objects) EXPECT_TRUE(p->disableInput);
  engine::Haptics::ClearCalls();
  Tap(Fake(1)->gameObject());
  Frames(3);
  EXPECT_EQ(HapticCount(engine::HapticTypes::SoftImpact), 0);
  // The index still stands at the slot taken by the first fake, so the ignored tap used no slot.
  EXPECT_EQ(Level()->_shredder->CurrentShredIndex(), 1);
  // The shredded fake comes back on the line with its input still off.
  ASSERT_TRUE(AdvanceUntil([this] { return !Fake(0)->Body()->isKinematic; }, 2.5));
  // Coming back makes the body dynamic again but must not restore the input, or a fake could be
  // shredded after the level is won.
  EXPECT_TRUE(Fake(0)->disableInput);
}

}  // namespace
}  // namespace productlinetest
