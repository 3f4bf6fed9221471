// Aiming: the drag's ratio along the upper half of the unit circle, the katana's target
// position and turn and the camera rig's by the ratio, and no input before the entry ends.
#include <cmath>

#include "tests/game/minigames/FakeKatana/FakeKatanaFixture.h"

namespace fakekatanatest {
namespace {

using FakeKatanaAim = FakeKatanaFixture;

struct RatioCase {
  const char* name;
  float offset;  // from the centre, in screen widths
  engine::Vector2 ratio;
};

class FakeKatanaRatio : public FakeKatanaFixture, public ::testing::WithParamInterface<RatioCase> {};

TEST_P(FakeKatanaRatio, TheFingersDistanceFromTheCentreGivesTheRatio) {
  const auto& c = GetParam();
  StartOn();
  WaitForEntry();
  engine::Vector2 got(-9);
  std::vector<SwipeMode> modes;
  auto connection = Input()->OnDragging.Subscribe([&](const engine::Vector2& ratio, SwipeMode mode) {
    got = ratio;
    modes.push_back(mode);
  });
  // The stick's centre and radius, taken from the screen when the game started.
  const float x = Input()->DpadCenter().x + c.offset * 3 * Input()->DpadRadius();
  Press(engine::Vector2(x + 30, AimY));
  MoveTo(engine::Vector2(x, AimY), 0.1f);
  // Touches land on whole pixels: within two of them, on the circle.
  EXPECT_NEAR(got.x, c.ratio.x, 2 / Input()->DpadRadius());
  EXPECT_NEAR(got.y, std::sqrt(1 - got.x * got.x), 1e-5f);
  for (auto mode : modes) EXPECT_EQ(mode, SwipeMode::Normal);
  // At the exact point.
  const auto exact = Input()->Ratio(x);
  EXPECT_NEAR(exact.x, c.ratio.x, 1e-5f);
  EXPECT_NEAR(exact.y, c.ratio.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Offsets, FakeKatanaRatio,
                         ::testing::Values(RatioCase{"Centre", 0, {0, 1}}, RatioCase{"ThirdRight", 1.0f / 3, {1, 0}},
                                           RatioCase{"ThirdLeft", -1.0f / 3, {-1, 0}}, RatioCase{"BeyondRight", 0.45f, {1, 0}},
                                           RatioCase{"BeyondLeft", -0.45f, {-1, 0}},
                                           RatioCase{"SixthRight", 1.0f / 6, {0.5f, std::sqrt(0.75f)}},
                                           RatioCase{"SixthLeft", -1.0f / 6, {-0.5f, std::sqrt(0.75f)}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct AimCase {
  const char* name;
  float r;
};

class FakeKatanaAimFormulas : public FakeKatanaFixture, public ::testing::WithParamInterface<AimCase> {};

TEST_P(FakeKatanaAimFormulas, TheRatioPlacesAndTurnsTheKatanaAndTheCameraRig) {
  float r = GetParam().r;
  StartOn();
  WaitForEntry();
  auto* k = Katana();
  engine::Vector2 ratio(-9);
  auto connection = Input()->OnDragging.Subscribe([&ratio](const engine::Vector2& got, SwipeMode) { ratio = got; });
  Press(engine::Vector2(AimX(r) + (r > 0 ? -40.0f : 40.0f), AimY));
  EXPECT_NEAR(glm::distance(k->CamTargetPos(), k->CamInitialPos() + engine::Vector3(0, 0, k->_cameraBackValue)), 0, 1e-4f);
  MoveTo(engine::Vector2(AimX(r), AimY), 0.1f);
  ASSERT_NEAR(ratio.x, r, 2 / Input()->DpadRadius());
  // The formulas at the ratio the drag raised (touches land on whole pixels).
  const float m = (k->_leftPos + k->_rightPos) / 2;
  const float y = ratio.y;
  r = ratio.x;
  EXPECT_NEAR(k->TargetPos().x, m + r * std::fabs(k->_rightPos - m), 1e-3f);
  EXPECT_NEAR(k->TargetPos().y, y * k->_upPos, 1e-3f);
  EXPECT_NEAR(k->TargetPos().z, k->InitialPos().z + k->_holdZ, 1e-4f);
  EXPECT_NEAR(k->TargetRot().y, (k->_rotationClampL + k->_rotationClampR) / 2 + r * std::fabs(k->_rotationClampL - k->_rotationClampR) / 2, 1e-3f);
  EXPECT_NEAR(k->TargetRot().z, (k->_rotationClampD + k->_rotationClampU) / 2 - r * std::fabs(k->_rotationClampD - k->_rotationClampU) / 2, 1e-3f);
  EXPECT_NEAR(k->CamTargetRot().y, r * std::fabs(k->_camRotClamp) - 0.5f, 1e-3f);
  Advance(1);
  EXPECT_NEAR(glm::distance(k->transform()->localPosition(), k->TargetPos()), 0, 0.02f) << "the katana follows";
  EXPECT_LT(engine::Quat::Angle(k->_rotationObject->localRotation(), engine::Quat::Euler(k->TargetRot())), 0.1f);
  // The strike sends every target back to the start.
  Release();
  EXPECT_EQ(k->TargetPos(), k->InitialPos());
  EXPECT_EQ(k->CamTargetPos(), k->CamInitialPos());
  EXPECT_EQ(k->CamTargetRot(), engine::Vector3(0.0f));
}

INSTANTIATE_TEST_SUITE_P(Ratios, FakeKatanaAimFormulas, ::testing::Values(AimCase{"Left", -1}, AimCase{"Up", 0}, AimCase{"Right", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeKatanaAim, InputStaysOffUntilTheEntryClipEnds) {
  StartOn();
  WaitForEntry();
  auto* first = Katana();
  StrikeAndAnswer(first->isReal);
  ASSERT_TRUE(AdvanceUntil([this, first] { return Katana() != first; }, 2.5));
  // The next katana, just in.
  auto* k = Katana();
  ASSERT_TRUE(k->disableInput);
  EXPECT_EQ(k->_animation->GetCurrentAnimatorStateInfo(0).name, "Enter");
  int strikes = 0;
  auto connection = k->SliceHappened.Subscribe([&strikes] { ++strikes; });
  Press(engine::Vector2(AimX(0) + 60, AimY));
  MoveTo(engine::Vector2(AimX(0), AimY), 0.1f);
  EXPECT_EQ(k->TargetPos(), k->InitialPos());
  Release();
  EXPECT_EQ(strikes, 0);
  WaitForEntry();
  Aim(0);
  EXPECT_NE(k->TargetPos(), k->InitialPos());
  Release();
  EXPECT_EQ(strikes, 1);
}

}  // namespace
}  // namespace fakekatanatest
