// The newspaper game's template under the finger: a drag moves the moving part's target by
// (-dx, +dy) times the step within the clamps, only once the open clip's StartDrag has come;
// StartDrag counts only while the finger is down; presses while the input is closed between
// papers do nothing, not even the Selection haptic.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeNews/FakeNewsFixture.h"

namespace fakenewstest {
namespace {

using engine::HapticTypes;

TEST_F(FakeNewsFixture, DragsMoveTheTargetAgainstXWithYWithinTheClamps) {
  StartAuthored();
  const engine::Vector2 middle(540, 960);
  const engine::Vector3 start = Controller()->CurrentTemplate()->localPosition();
  Press(middle);
  // These 40 pixels come while the open clip still plays, and they must be dropped, not saved up
  // for later.
  MoveTo(middle + engine::Vector2(40, 0), 0.05f);
  EXPECT_FALSE(Controller()->ShouldDrag());
  EXPECT_EQ(Controller()->CurrentTemplate()->localPosition(), start) << "no drag before the open clip's event";

  ASSERT_TRUE(AdvanceUntil([this] { return Controller()->ShouldDrag(); }, 1));
  EXPECT_EQ(HapticCount(HapticTypes::RigidImpact), 1);
  const engine::Vector3 target = Controller()->TargetPosition();
  // The target starts from where the part lies, so the part does not jump when dragging begins.
  EXPECT_EQ(target, Controller()->CurrentTemplate()->localPosition());
  MoveTo(middle + engine::Vector2(140, 50), 0.1f);
  const float step = Controller()->_stepValue;
  // The finger went from +40 to +140, so only 100 pixels count on x; the 40 from before the event
  // are not made up.
  EXPECT_NEAR(Controller()->TargetPosition().x, target.x - 100 * step, 1e-4f);
  EXPECT_NEAR(Controller()->TargetPosition().y, target.y + 50 * step, 1e-4f);
  EXPECT_FLOAT_EQ(Controller()->TargetPosition().z, target.z);
  // The part eases toward its target, so it needs time before the two can be compared.
  Advance(1.5);
  EXPECT_LT(glm::distance(Controller()->CurrentTemplate()->localPosition(), Controller()->TargetPosition()), 1e-3f)
      << "the part follows its target";

  // Far more than the clamps allow. As x is reversed, a move right ends at the minimum x, while a
  // move up ends at the maximum y.
  MoveTo(middle + engine::Vector2(500, 950), 0.2f);
  EXPECT_FLOAT_EQ(Controller()->TargetPosition().x, Controller()->_xMinClamp);
  EXPECT_FLOAT_EQ(Controller()->TargetPosition().y, Controller()->_yMaxClamp);
  MoveTo(middle + engine::Vector2(-500, -900), 0.2f);
  EXPECT_FLOAT_EQ(Controller()->TargetPosition().x, Controller()->_xMaxClamp);
  EXPECT_FLOAT_EQ(Controller()->TargetPosition().y, Controller()->_yMinClamp);
  Release();
  EXPECT_FALSE(Controller()->ShouldDrag());
}

TEST_F(FakeNewsFixture, StartDragCountsOnlyWhileTheFingerIsDown) {
  StartAuthored();
  auto* templateObject = Template()->gameObject();
  // The event is delivered by hand with no finger down, so neither the drag nor its haptic may
  // start.
  EXPECT_TRUE(FireEvent(templateObject, "StartDrag"));
  EXPECT_FALSE(Controller()->ShouldDrag());
  EXPECT_EQ(HapticCount(HapticTypes::RigidImpact), 0);

  PressArea();
  Release();  // before the open clip's end
  // Long enough for the open clip to have reached its event, had the release not cut it short.
  Advance(1);
  EXPECT_FALSE(Controller()->ShouldDrag()) << "the close clip took over before the event";
  EXPECT_EQ(HapticCount(HapticTypes::RigidImpact), 0);

  PressArea();
  // The same event as at the start, now with the finger down, so the press alone makes the
  // difference.
  EXPECT_TRUE(FireEvent(templateObject, "StartDrag"));
  EXPECT_TRUE(Controller()->ShouldDrag());
  Release();
}

TEST_F(FakeNewsFixture, PressesWhileTheInputIsClosedDoNothing) {
  StartAuthored();
  // A zero offset lays the mark exactly on the paper's place, so the bar fills and the input
  // closes.
  LayPart({0, 0, 0});
  UntilPaperDone();
  auto* camera = Game()->_camera->transform();
  const engine::Vector3 cameraAt = camera->position();
  // Taken after the input has closed, as earlier steps may have played haptics of their own.
  const int selections = HapticCount(HapticTypes::Selection);
  const std::string templateState = State(Template()->_animator.Get());
  PressArea();
  // Stays within the 0.8 s wait before the next paper, so the camera has no reason of its own to
  // move.
  Advance(0.5);
  EXPECT_EQ(HapticCount(HapticTypes::Selection), selections);
  EXPECT_FALSE(Controller()->IsSelected());
  EXPECT_EQ(State(Template()->_animator.Get()), templateState);
  EXPECT_EQ(camera->position(), cameraAt);
  // Lifts the ignored finger, so that the next press is a new one.
  Release();

  UntilOpen(1);
  PressArea();
  // Exactly one more, so the press made while closed was not kept and played late.
  EXPECT_EQ(HapticCount(HapticTypes::Selection), selections + 1) << "open again for the second paper";
  EXPECT_TRUE(Controller()->IsSelected());
  Release();
}

}  // namespace
}  // namespace fakenewstest
