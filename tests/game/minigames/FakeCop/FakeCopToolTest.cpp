// The fake-officer game's tool: touches in the first 2.35 s do nothing; a press within 0.35 s
// of an accepted one is refused while drags still move the tool; 200 pixels move the target
// one unit, clamped at ±1; the fill rises by the authored value each physics step of contact
// and stays when the tool leaves; a haptic every fifth raise, as sharp as the fill; each item
// is checked once; hiding the volume on a release reports no exit.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeCop/FakeCopFixture.h"

namespace fakecoptest {
namespace {

using engine::HapticTypes;

constexpr double Frame = 1.0 / 60;

TEST_F(FakeCopFixture, TouchesInTheFirstStretchDoNothing) {
  StartOn(0);
  Advance(2.2 - (engine::Time::unscaledTime() - liveAt));
  ASSERT_TRUE(LoadingScreenGone()) << "the press would not reach the game";
  const engine::Vector3 target = Target()->localPosition();
  Press(Middle());
  MoveTo(Middle() + engine::Vector2(60, 0), 0.05f);
  EXPECT_EQ(HapticCount(HapticTypes::Selection), 0);
  EXPECT_FALSE(Volume()->activeSelf());
  EXPECT_EQ(Target()->localPosition(), target);
  Release();

  UntilInputOn();
  EXPECT_NEAR(engine::Time::unscaledTime() - liveAt, 2.35, 2 * Frame);
  Press(Middle());
  EXPECT_EQ(HapticCount(HapticTypes::Selection), 1);
  EXPECT_TRUE(Volume()->activeSelf());
  Release();
}

TEST_F(FakeCopFixture, APressSoonAfterAnAcceptedOneIsRefusedWhileDragsStillMoveTheTool) {
  StartOn(0);
  UntilInputOn();
  Press(Middle());
  Release();
  EXPECT_EQ(HapticCount(HapticTypes::Selection), 1);
  EXPECT_FALSE(Tool()->IsSelected());
  Advance(0.1);
  const float x = Target()->localPosition().x;
  Press(Middle());
  MoveTo(Middle() + engine::Vector2(100, 0), 0.1f);
  EXPECT_EQ(HapticCount(HapticTypes::Selection), 1) << "refused";
  EXPECT_FALSE(Tool()->IsSelected());
  EXPECT_FALSE(Volume()->activeSelf());
  EXPECT_NEAR(Target()->localPosition().x, x + 0.5f, 1e-4f) << "the drag still moves it";
  Release();
  Advance(0.35);
  Press(Middle());
  EXPECT_EQ(HapticCount(HapticTypes::Selection), 2);
  Release();
}

TEST_F(FakeCopFixture, TwoHundredPixelsMoveTheTargetOneUnitWithinTheSquare) {
  StartOn(0);
  UntilInputOn();
  const engine::Vector3 start = Target()->localPosition();
  Press(Middle());
  MoveTo(Middle() + engine::Vector2(200, 0), 0.1f);
  EXPECT_NEAR(Target()->localPosition().x, start.x + 1, 1e-4f);
  MoveTo(Middle() + engine::Vector2(400, -100), 0.1f);
  EXPECT_FLOAT_EQ(Target()->localPosition().x, 1);
  EXPECT_NEAR(Target()->localPosition().y, start.y - 0.5f, 1e-4f);
  MoveTo(Middle() + engine::Vector2(-300, -500), 0.2f);
  EXPECT_FLOAT_EQ(Target()->localPosition().x, -1);
  EXPECT_FLOAT_EQ(Target()->localPosition().y, -1);
  EXPECT_FLOAT_EQ(Target()->localPosition().z, start.z);
  Release();
  Advance(3);
  EXPECT_LT(glm::distance(Movement()->_objectTransform->position(), Target()->position()), 0.01f) << "the tool follows";
}

TEST_F(FakeCopFixture, TheFillRisesEachStepOfContactAndStaysWhenTheToolLeaves) {
  StartOn(0);
  UntilInputOn();
  Press(Middle());
  PutToolOn(0);
  Advance(0.4);
  const int first = Contacts(0);
  ASSERT_GT(first, 10);
  EXPECT_NEAR(Item(0)->CheckFillValue(), FillRaiseValue * static_cast<float>(first), 1e-5f);
  EXPECT_NEAR(Item(0)->_fillRenderer->material()->GetFloat(ItemToCheck::FillProperty), Item(0)->CheckFillValue(), 1e-6f);
  EXPECT_TRUE(CircleShown(0));

  PutToolAway();
  Advance(0.3);
  EXPECT_NEAR(Item(0)->CheckFillValue(), FillRaiseValue * static_cast<float>(first), 1e-5f) << "kept";
  EXPECT_FALSE(CircleShown(0)) << "the tool left";
  EXPECT_EQ(Contacts(0), first);

  PutToolOn(0);
  Advance(0.2);
  EXPECT_GT(Contacts(0), first);
  EXPECT_NEAR(Item(0)->CheckFillValue(), FillRaiseValue * static_cast<float>(Contacts(0)), 1e-5f) << "resumed where it was";
  Release();
  const float held = Item(0)->CheckFillValue();
  Advance(0.5);
  EXPECT_FLOAT_EQ(Item(0)->CheckFillValue(), held) << "the released tool fills nothing";

  // Every played transient: full intensity, as sharp as the fill of its fifth raise.
  const auto transients = Transients();
  ASSERT_GE(transients.size(), 2u);
  float last = 0;
  for (const auto& [intensity, sharpness] : transients) {
    EXPECT_FLOAT_EQ(intensity, 1);
    const float fifths = sharpness / (FillRaiseValue * VibrateFrequency);
    EXPECT_NEAR(fifths, std::round(fifths), 1e-3f) << sharpness;
    EXPECT_GT(sharpness, last);
    last = sharpness;
  }
}

TEST_F(FakeCopFixture, EachItemIsCheckedOnce) {
  StartOn(0);
  UntilInputOn();
  Press(Middle());
  PutToolOn(0);
  ASSERT_TRUE(AdvanceUntil([this] { return Item(0)->Checked(); }, 2));
  EXPECT_NEAR(static_cast<double>(Contacts(0)), 1.0 / FillRaiseValue, 1.0);
  EXPECT_EQ(Control()->CheckedCount(), 1);
  EXPECT_TRUE(Item(0)->_fakeImage->activeSelf());
  EXPECT_FALSE(CircleShown(0));
  Advance(1);
  EXPECT_EQ(Control()->CheckedCount(), 1);
  EXPECT_FLOAT_EQ(Item(0)->CheckFillValue(), 1);
  EXPECT_FALSE(Zone(0)->gameObject()->activeSelf()) << "the zone of a checked item goes";
  EXPECT_EQ(Item(0)->_animator->GetCurrentAnimatorStateInfo(0).name, "Checked");
  EXPECT_FLOAT_EQ(Item(0)->_fakeImage->transform()->localScale().x, 1) << "the stamp back at its authored scale";
  Release();
}

TEST_F(FakeCopFixture, TheCircleOfAnItemTheFingerWasLiftedOverStaysUpUntilTheToolNextLeavesIt) {
  StartOn(0);
  UntilInputOn();
  Press(Middle());
  PutToolOn(0);
  Advance(0.3);
  Release();  // the volume is hidden over the zone: no exit
  const float fill = Item(0)->CheckFillValue();
  Advance(1);
  EXPECT_TRUE(Zone(0)->ToolTriggered());
  EXPECT_TRUE(CircleShown(0));
  EXPECT_FLOAT_EQ(Item(0)->CheckFillValue(), fill) << "nothing fills meanwhile";

  Press(Middle());  // shown again over the zone: a fresh contact
  Advance(0.1);
  EXPECT_GT(Item(0)->CheckFillValue(), fill);
  PutToolAway();
  Advance(0.1);
  EXPECT_FALSE(Zone(0)->ToolTriggered());
  EXPECT_FALSE(CircleShown(0)) << "it left";
  Release();
}

}  // namespace
}  // namespace fakecoptest
