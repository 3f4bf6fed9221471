// The magnet tool under the finger: a touch that begins within 0.35 s of the last accepted one
// is refused (its drag still moves the tool, but no collect zone, particles or haptic, and its
// release does nothing); a drag moves the target at most to its bounds; a full magnet leaves
// an item where it is, pickable once a drop has freed a slot; drops go last in, first out, one
// per 10 physics steps in the collection area, the count kept across leaving it.
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/game/minigames/LightweightFake/LightweightFakeFixture.h"

namespace lightweightfaketest {
namespace {

using engine::HapticTypes;

struct PressCase {
  const char* name;
  double gap;  // seconds from the accepted press to the next press
  bool accepted;
};

class LightweightFakePressWindow : public LightweightFakeFixture, public ::testing::WithParamInterface<PressCase> {};

TEST_P(LightweightFakePressWindow, ATouchSoonAfterTheLastAcceptedOneOnlyMovesTheTool) {
  const auto& c = GetParam();
  EveryHapticPlays();
  StartOn();
  WaitForControl();
  engine::GameObject* zone = Tool()->_toolTrigger->gameObject();
  engine::GameObject* particle = Tool()->_toolVisual->_leftMagnetParticle.Get();
  ASSERT_FALSE(zone->activeSelf());
  Hold();
  ASSERT_TRUE(zone->activeSelf());
  ASSERT_TRUE(particle->activeSelf());
  Touches().Release(0);
  Advance(c.gap - 2 * Frame);
  engine::Haptics::ClearCalls();

  Touches().Press(0, PressPoint);
  Frames(1);
  EXPECT_EQ(zone->activeSelf(), c.accepted);
  EXPECT_EQ(particle->activeSelf(), c.accepted);
  EXPECT_EQ(Tool()->_toolVisual->_rightMagnetParticle->activeSelf(), c.accepted);
  EXPECT_EQ(HapticCount(HapticTypes::Selection), c.accepted ? 1 : 0);
  // The drag moves the target either way: 40 px right, 20 px up.
  const engine::Vector3 before = Tool()->_toolMovement->_movementTargetTransform->localPosition();
  Touches().MoveOver(0, PressPoint + engine::Vector2(40, 20), 0.1f);
  Advance(0.2);
  const engine::Vector3 after = Tool()->_toolMovement->_movementTargetTransform->localPosition();
  EXPECT_NEAR(after.x - before.x, 40 * 0.005f, 1e-4f);
  EXPECT_NEAR(after.z - before.z, 20 * 0.005f, 1e-4f);
  EXPECT_FLOAT_EQ(after.y, 0);
  Lift();
  EXPECT_FALSE(zone->activeSelf());
  EXPECT_EQ(HapticCount(HapticTypes::MediumImpact), c.accepted ? 1 : 0) << "a refused press's release does nothing";
}

INSTANTIATE_TEST_SUITE_P(Gaps, LightweightFakePressWindow,
                         ::testing::Values(PressCase{"AtOnce", 0.05, false}, PressCase{"JustInside", 0.3, false},
                                           PressCase{"JustOutside", 0.4, true}, PressCase{"Later", 1.0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LightweightFakeFixture, ADragStopsAtTheBoundsWhateverTheFinger) {
  StartOn();
  WaitForControl();
  Hold();
  Touches().MoveOver(0, PressPoint + engine::Vector2(900, -900), 0.3f);
  Advance(0.4);
  const engine::Vector3 at = Tool()->_toolMovement->_movementTargetTransform->localPosition();
  EXPECT_FLOAT_EQ(at.x, 1);
  EXPECT_FLOAT_EQ(at.z, -1);
  Touches().MoveOver(0, PressPoint + engine::Vector2(-900, 900), 0.3f);
  Advance(0.4);
  EXPECT_FLOAT_EQ(Tool()->_toolMovement->_movementTargetTransform->localPosition().x, -1);
  EXPECT_FLOAT_EQ(Tool()->_toolMovement->_movementTargetTransform->localPosition().z, 1);
  Lift();
}

TEST_F(LightweightFakeFixture, AFullMagnetLeavesAnItemToBePickedAfterADrop) {
  StartOn();
  WaitForControl();
  ASSERT_EQ(Magnet()->MagnetMaxSize(), 3);
  ASSERT_EQ(ItemCount(), 5);
  Hold();
  for (int i = 0; i < 3; ++i) PickUp(i);
  ASSERT_EQ(Magnet()->MagnetCurrentSize(), 3);
  PickUp(3);
  EXPECT_FALSE(Picked(Item(3))) << "no slot: the item stays where it was";
  EXPECT_FALSE(Item(3)->Following());
  EXPECT_EQ(Magnet()->MagnetCurrentSize(), 3);
  // The items fly to their slots in arrival order.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Magnet()->_magnifiedCollectibleList[static_cast<std::size_t>(i)].Get(), Item(i));
  Advance(1);
  for (int i = 0; i < 3; ++i)
    EXPECT_LT(engine::Vec::Distance(Item(i)->transform()->position(), Magnet()->_onMagnetPosTransforms[static_cast<std::size_t>(i)]->position()), 0.01f);

  PutToolAt(Area());
  ASSERT_TRUE(AdvanceUntil([this] { return Magnet()->MagnetCurrentSize() == 2; }, 2));
  EXPECT_EQ(Ctrl()->CollectedCounter(), 1);
  EXPECT_FALSE(Item(2)->Following()) << "the last to arrive leaves first";
  EXPECT_TRUE(Item(1)->Following());
  PickUp(3);
  EXPECT_TRUE(Picked(Item(3))) << "a freed slot takes it";
  EXPECT_EQ(Magnet()->_magnifiedCollectibleList.back().Get(), Item(3));
  Lift();
  EXPECT_EQ(Magnet()->MagnetCurrentSize(), 3) << "items stay on the magnet after the release";
}

TEST_F(LightweightFakeFixture, DropsGoLastInFirstOutOnePerTenStepsTheCountKeptAcrossLeaving) {
  StartOn();
  WaitForControl();
  Hold();
  for (int i = 0; i < 3; ++i) PickUp(i);
  Lift();
  auto* area = Tool()->_toolMovement->_objectTransform->GetComponent<ToolMovementAreaTrigger>();
  auto* counter = CountSteps();
  std::vector<CollectibleObject*> dropped;
  std::vector<int> stepsAtDrop;
  auto watchDrops = [&] {
    for (int i = 0; i < 3; ++i) {
      CollectibleObject* item = Item(i);
      if (!item->Following() && std::find(dropped.begin(), dropped.end(), item) == dropped.end()) {
        dropped.push_back(item);
        stepsAtDrop.push_back(counter->steps);
      }
    }
  };
  PutToolAt(Area());
  const int entered = counter->steps;
  ASSERT_TRUE(AdvanceUntil([&] { watchDrops(); return dropped.size() == 2; }, 2));
  EXPECT_EQ(dropped, (std::vector<CollectibleObject*>{Item(2), Item(1)}));
  EXPECT_NEAR(stepsAtDrop[0] - entered, 10, 1);
  EXPECT_NEAR(stepsAtDrop[1] - stepsAtDrop[0], 10, 1);
  // Out after four more steps in the area; the count waits outside.
  ASSERT_TRUE(AdvanceUntil([&] { return area->TriggerStayCounter() == 4; }, 1));
  PutToolAt(engine::Vector3(0, Area().y, 0));
  Advance(1);
  watchDrops();
  EXPECT_EQ(dropped.size(), 2u);
  EXPECT_EQ(area->TriggerStayCounter(), 4);
  PutToolAt(Area());
  const int back = counter->steps;
  ASSERT_TRUE(AdvanceUntil([&] { watchDrops(); return dropped.size() == 3; }, 2));
  EXPECT_EQ(dropped.back(), Item(0));
  EXPECT_NEAR(stepsAtDrop.back() - back, 6, 1) << "the count went on from four";
  // An empty magnet drops nothing, however long the tool stays.
  Advance(1);
  EXPECT_EQ(Ctrl()->CollectedCounter(), 3);
  EXPECT_FLOAT_EQ(Tool()->_toolVisual->_fillRendererTarget, 0);
}

TEST_F(LightweightFakeFixture, ADroppedItemFallsUnderPhysicsAndRestsUnderTheCollectedParent) {
  StartOn();
  WaitForControl();
  Hold();
  PickUp(0);
  EXPECT_FLOAT_EQ(Tool()->_toolVisual->_fillRendererTarget, 1.0f / 3);
  Advance(0.5);
  EXPECT_GT(Tool()->_toolVisual->Fill(), 0.25f) << "the fill bar follows its target";
  ASSERT_FALSE(Item(0)->_sphereCollider->enabled());
  ASSERT_TRUE(Item(0)->_rigidbody->isKinematic);
  PutToolAt(Area());
  ASSERT_TRUE(AdvanceUntil([this] { return Ctrl()->CollectedCounter() == 1; }, 1));
  const double dropped = Now();
  EXPECT_FLOAT_EQ(Tool()->_toolVisual->_fillRendererTarget, 0);
  ASSERT_TRUE(AdvanceUntil([this] { return Item(0)->_sphereCollider->enabled(); }, 1));
  EXPECT_NEAR(Now() - dropped, Controller::PhysicsOnDelay, 2 * Frame);
  EXPECT_FALSE(Item(0)->_rigidbody->isKinematic);
  ASSERT_TRUE(AdvanceUntil([this] { return Item(0)->_rigidbody->isKinematic; }, 1));
  EXPECT_NEAR(Now() - dropped, Controller::PhysicsOffDelay, 2 * Frame);
  EXPECT_FALSE(Item(0)->_sphereCollider->enabled());
  EXPECT_EQ(Item(0)->transform()->parent(), Ctrl()->_collectedCollectibleParent.Get());
  EXPECT_LT(Item(0)->transform()->position().y, Controller::GroundHeight + 0.01f);
  Lift();
}

}  // namespace
}  // namespace lightweightfaketest
