// Melting a point through the heating trigger, one raise per physics step of contact: with a
// raise of 1 a point takes 100 steps and plays its effect and a transient haptic at 5, 10 ...
// 95; with 3, at 15 ... 90; with 0.7, never, yet it completes. Every step below 100 tints the
// point (opaque, alpha 1) and fills its circle; at 100 nothing more changes and the blend
// shape stays where it was. A release stops the melt at once; the unpressed tool melts nothing.
#include <gtest/gtest.h>

#include "tests/game/minigames/MeltingGoods/MeltingGoodsFixture.h"

namespace meltinggoodstest {
namespace {

struct MeltCase {
  const char* name;
  float raise;
  int steps;
  std::vector<float> effectsAt;
};

class MeltingGoodsMelt : public MeltingGoodsFixture, public ::testing::WithParamInterface<MeltCase> {};

TEST_P(MeltingGoodsMelt, EveryStepTintsFillsAndDeformsUntilAHundred) {
  const auto& c = GetParam();
  StartOn();
  EveryHapticPlays();
  WaitForTool();
  auto* point = Point(0, 0);
  point->_meltRaiseValue = c.raise;
  engine::Material* tint = point->TintedMaterial();
  engine::Material* circle = point->_guideCircleSpriteRenderer->material();
  ASSERT_NE(tint, nullptr);
  const engine::Color from = point->DefaultColor(), to = point->_targetColor;
  PutToolAt(point->transform()->position());
  engine::Haptics::ClearCalls();
  Touches().Press(0, engine::Vector2(540, 800));
  int steps = 0;
  float last = point->MeltValue();
  engine::Color lastBelow = tint->GetColor(ControlPoint::ColorProperty);
  for (int frame = 0; frame < 600 && !point->Checked(); ++frame) {
    Frames(1);
    const float m = point->MeltValue();
    if (m == last) continue;
    ++steps;
    last = m;
    if (m >= 100) break;
    const float k = m / 100;
    const engine::Color color = tint->GetColor(ControlPoint::ColorProperty);
    EXPECT_NEAR(color.r, from.r * (1 - k) + to.r * k, 1e-5f) << "melt " << m;
    EXPECT_NEAR(color.g, from.g * (1 - k) + to.g * k, 1e-5f);
    EXPECT_NEAR(color.b, from.b * (1 - k) + to.b * k, 1e-5f);
    EXPECT_EQ(color.a, 1.0f) << "an opaque colour, never 255";
    EXPECT_NEAR(circle->GetFloat(ControlPoint::FillProperty), m * 0.01f, 1e-5f);
    lastBelow = color;
  }
  ASSERT_TRUE(point->Checked());
  EXPECT_EQ(steps, c.steps);
  std::vector<float> expected;
  for (float m : c.effectsAt) expected.push_back(m * 0.01f);
  const auto played = TransientIntensities();  // the press's selection haptic is not one
  ASSERT_EQ(played.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(played[i], expected[i], 1e-5f) << "effect " << i;
  EXPECT_EQ(point->_pointCheckedParticle->activeSelf(), !expected.empty());
  // At 100: the colour of the last step below it, the circle and the volume hidden.
  EXPECT_EQ(tint->GetColor(ControlPoint::ColorProperty), lastBelow);
  EXPECT_FALSE(point->_guideCircleSpriteRenderer->gameObject()->activeSelf());
  EXPECT_FALSE(point->_controlPointTrigger->gameObject()->activeSelf());
  EXPECT_EQ(Good(0)->_checkedControlPointsCounter, 1);
  // Nothing more: another raise changes nothing, and the shape stays where the check left it.
  const float weight = point->_skinnedMeshRenderer->GetBlendShapeWeight(point->_blendKey);
  EXPECT_GT(weight, 0);
  EXPECT_LT(weight, 100);
  point->RaiseUpMeltValue();
  Advance(0.5);
  EXPECT_EQ(Good(0)->_checkedControlPointsCounter, 1);
  EXPECT_EQ(tint->GetColor(ControlPoint::ColorProperty), lastBelow);
  EXPECT_EQ(point->_skinnedMeshRenderer->GetBlendShapeWeight(point->_blendKey), weight);
  ReleaseTool();
}

INSTANTIATE_TEST_SUITE_P(RaiseValues, MeltingGoodsMelt,
                         ::testing::Values(MeltCase{"One", 1, 100, {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90, 95}},
                                           MeltCase{"Three", 3, 34, {15, 30, 45, 60, 75, 90}},
                                           MeltCase{"SevenTenthsNeverOnAMultipleOfFive", 0.7f, 143, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MeltingGoodsFixture, ReleaseStopsTheMeltAtOnceAndAnUnpressedToolMeltsNothing) {
  StartOn();
  WaitForTool();
  auto* point = Point(0, 1);
  PutToolAt(point->transform()->position());
  Advance(1);
  EXPECT_EQ(point->MeltValue(), 0) << "the unpressed tool's heating trigger is off";
  PressTool();
  Advance(0.3);
  ReleaseTool();
  EXPECT_FALSE(Tool()->_toolTrigger->activeSelf());
  const float melted = point->MeltValue();
  EXPECT_GT(melted, 0);
  Advance(1);
  EXPECT_EQ(point->MeltValue(), melted);
  EXPECT_EQ(Tool()->_toolVisual->_pushReleaseAnimator->GetCurrentAnimatorStateInfo(0).name, "Release");
}

}  // namespace
}  // namespace meltinggoodstest
