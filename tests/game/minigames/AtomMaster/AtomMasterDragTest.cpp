// The injector's drags: the finger's movement in pixels times 0.1 moves the target, screen x
// to x and screen y to depth z, height kept, each clamped to ±3; the injector follows the
// target while the controller is on, and a press gives a light haptic.
#include <gtest/gtest.h>

#include "tests/game/minigames/AtomMaster/AtomMasterFixture.h"

namespace atommastertest {
namespace {

struct DragCase {
  const char* name;
  engine::Vector2 pixels;
  float x, z;  // where the target ends, from (0, 0, -2.5)
};

class AtomMasterDrag : public AtomMasterFixture, public ::testing::WithParamInterface<DragCase> {};

TEST_P(AtomMasterDrag, TheTargetMovesByTheFingerWithinTheBounds) {
  const auto& c = GetParam();
  Start();
  const engine::Vector3 from = Target();
  ASSERT_NEAR(from.z, -2.5f, 1e-4f);
  const int haptics = Transients(0.5f, 1.0f);
  Press(PressAt);
  EXPECT_EQ(Transients(0.5f, 1.0f), haptics + 1) << "the press haptic";
  MoveTo(PressAt + c.pixels, 0.3f);
  EXPECT_NEAR(Target().x, c.x, 1e-4f);
  EXPECT_NEAR(Target().y, from.y, 1e-6f);
  EXPECT_NEAR(Target().z, c.z, 1e-4f);
  Advance(1);
  EXPECT_LT(glm::length(InjectorAt() - Target()), 0.01f) << "the injector follows";
  Release();
}

INSTANTIATE_TEST_SUITE_P(
    FingerToTable, AtomMasterDrag,
    ::testing::Values(DragCase{"RightAndUp", {15, 8}, 1.5f, -1.7f}, DragCase{"LeftAndDown", {-20, -3}, -2.0f, -2.8f},
                      DragCase{"ClampedRight", {60, 0}, 3.0f, -2.5f}, DragCase{"ClampedNear", {0, -30}, 0.0f, -3.0f},
                      DragCase{"ClampedRightAndNear", {80, -80}, 3.0f, -3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace atommastertest
