// The robot's inspection: a swipe up of 10 pixels takes the cover off, 9.9 does not; a free
// head springs back with a warning haptic and a head in a slot of another kind stays free; the
// cover closes only after the last head, for one +40; on the platform a real robot sucks each
// spot in once and a fake one blows a spot at every contact, with the engine's seeded values;
// a drive pinned at a bound keeps the body's rotation.
#include <gtest/gtest.h>

#include "platform/engine/Haptics.h"
#include "platform/engine/Random.h"
#include "tests/game/minigames/RoombaRope/RoombaRopeFixture.h"

namespace roombaropetest {
namespace {

class RoombaRopeInspectionTest : public RoombaRopeFixture {};

struct SwipeCase {
  float up;
  bool opens;
};

class RoombaRopeCoverSwipe : public RoombaRopeFixture, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(RoombaRopeCoverSwipe, TheCoverComesOffAtTenPixelsUp) {
  Start();
  UpForInspection();
  // The router sends a first drag only at 10 pixels: the step has a sideways part.
  Press(Centre);
  MoveTo(Centre + engine::Vector2(10, GetParam().up), 0);
  Release();
  Advance(0.6);
  EXPECT_EQ(Head(0)->IsEnabled(), GetParam().opens);
  EXPECT_EQ(!Robot()->_coverParent->activeSelf(), GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(UpSteps, RoombaRopeCoverSwipe, ::testing::Values(SwipeCase{9.9f, false}, SwipeCase{10, true}, SwipeCase{-30, false}));

TEST_F(RoombaRopeInspectionTest, AFreeHeadSpringsBackWithAWarningAndAHeadInAnotherKindsSlotStaysFree) {
  Start();
  OpenCover();
  auto* head = Head(0);
  const auto home = head->transform()->localPosition();
  engine::Haptics::ClearCalls();
  DragHead(0, engine::Vector3(0, 0, 0.3f));
  const double released = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([this] { return HapticCount(engine::HapticTypes::Warning) > 0; }, 1));
  EXPECT_NEAR(engine::Time::unscaledTime() - released, RoombaRope_RopeHeadController::HomeSeconds, 3 * Frame);
  EXPECT_NEAR(glm::distance(head->transform()->localPosition(), home), 0.0f, 1e-4f);
  // Head 0's slot lies across from head 1; head 1 into head 0's slot, of another kind.
  DragHead(1, Head(0)->_targetFitPos->localPosition() - Head(1)->transform()->localPosition(), false);
  Advance(0.3);
  EXPECT_TRUE(Head(1)->IsEnabled()) << "still free";
  EXPECT_EQ(Robot()->PlacedHeadCount(), 0);
  Release();
}

class RoombaRopeHeads : public RoombaRopeFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RoombaRopeHeads, TheCoverClosesOnlyAfterTheLastHeadForOneForty) {
  Start(GetParam());
  OpenCover();
  const std::size_t n = Robot()->_headControllers.size();
  EXPECT_EQ(n, RoombaRopeLevel(GetParam()).heads.size());
  for (std::size_t i = 0; i + 1 < n; ++i) {
    SeatHead(i);
    Advance(1.5);
    EXPECT_FALSE(Robot()->_coverParent->activeSelf()) << "open while a head is free";
    EXPECT_EQ(Outcome(false), std::vector<std::string>{});
  }
  SeatHead(n - 1);
  Frames(1);
  EXPECT_TRUE(Robot()->_coverParent->activeSelf());
  EXPECT_EQ(Outcome(false), (std::vector<std::string>{"stage true", "score 40"})) << ContractJoined();
  UntilDriving();
  EXPECT_NEAR(glm::distance(Body()->position(), Robot()->_onTableTransform->position()), 0.0f, 1e-4f);
  EXPECT_EQ(Outcome(false), (std::vector<std::string>{"stage true", "score 40"}));
}

INSTANTIATE_TEST_SUITE_P(AQaAndAQb, RoombaRopeHeads, ::testing::Range(0, RoombaRopeLevelCount));

TEST_F(RoombaRopeInspectionTest, ARealRobotSucksEachSpotInOnce) {
  Start(0);
  ASSERT_FALSE(RoombaRopeLevel(0).fake);
  ReadyToDrive();
  auto* dirt = Level()->_dirtBehaviours[0].Get();
  engine::Haptics::ClearCalls();
  DriveTo(dirt->transform()->position());
  Advance(0.5);
  EXPECT_TRUE(dirt->IsVacuumed());
  EXPECT_FLOAT_EQ(dirt->transform()->localScale().x, 0.0f);
  const auto transients = [] {
    int n = 0;
    for (const auto& c : engine::Haptics::calls()) n += c.operation == "Transient";
    return n;
  };
  const int first = transients();
  EXPECT_GE(first, 1);
  EXPECT_TRUE(Robot()->_vacuumTrigger->_realParticle->isPlaying());
  EXPECT_FALSE(Robot()->_vacuumTrigger->_fakeParticle->isPlaying());
  for (const auto& spot : Level()->_dirtBehaviours) EXPECT_NE(spot->ShownLook(), nullptr) << "one look of each spot shows";
  EXPECT_EQ(Outcome(false), (std::vector<std::string>{"stage true", "score 40", "stage true"})) << "the first drive is a stage of its own";
}

TEST_F(RoombaRopeInspectionTest, AFakeRobotBlowsASpotAtEveryContactWithTheSeededValues) {
  Start(1);
  ASSERT_TRUE(RoombaRopeLevel(1).fake);
  ReadyToDrive();
  auto* dirt = Level()->_dirtBehaviours[2].Get();
  engine::Random::InitState(7);
  DriveTo(dirt->transform()->position());
  Advance(0.1);
  EXPECT_FALSE(dirt->_rigidbody->isKinematic) << "blown";
  EXPECT_FALSE(dirt->IsVacuumed());
  EXPECT_GT(glm::length(dirt->_rigidbody->velocity), 0.0f);
  EXPECT_TRUE(Robot()->_vacuumTrigger->_fakeParticle->isPlaying());
  const int blowsBefore = HapticCount(engine::HapticTypes::RigidImpact);
  // Away and back onto it: blown again.
  DriveBy(engine::Vector3(0, 0, -1.5f));
  Advance(0.2);
  DriveTo(dirt->transform()->position());
  Advance(0.1);
  EXPECT_GT(HapticCount(engine::HapticTypes::RigidImpact), blowsBefore);
}

TEST_F(RoombaRopeInspectionTest, TheBlowComesFromTheEnginesSeededSource) {
  Start(1);
  auto* dirt = Level()->_dirtBehaviours[0].Get();
  const auto home = dirt->transform()->position();
  auto blow = [this, dirt, home](std::uint32_t seed) {
    dirt->_rigidbody->isKinematic = true;
    dirt->_rigidbody->velocity = engine::Vector3(0.0f);
    dirt->transform()->SetPosition(home);
    engine::Random::InitState(seed);
    dirt->ForceItAround();
    Advance(0.1);
    return dirt->_rigidbody->velocity;
  };
  const auto first = blow(11);
  EXPECT_GT(glm::length(first), 0.0f);
  EXPECT_NEAR(first.y, 0.0f, 1e-4f) << "from a point at the spot's own height";
  EXPECT_NEAR(glm::distance(blow(11), first), 0.0f, 1e-4f) << "the same seed, the same blow";
  EXPECT_GT(glm::distance(blow(12), first), 1e-3f);
}

TEST_F(RoombaRopeInspectionTest, AZeroHeadingKeepsTheRotation) {
  const auto turned = engine::Quat::Euler(engine::Vector3(0, 40, 0));
  EXPECT_EQ(RoombaRopeRobotController::TurnedToward(turned, engine::Vector3(0.0f)), turned);
  const auto step = RoombaRopeRobotController::TurnedToward(turned, engine::Vector3(1, 0, 0));
  EXPECT_NEAR(glm::degrees(glm::angle(step * glm::inverse(turned))), RoombaRopeRobotController::TurnDegrees, 1e-2f);
  Start(0);
  ReadyToDrive();
  DriveBy(engine::Vector3(0.5f, 0, 0));
  // At the bound, pushed on against it: the target is where the body is.
  auto at = Body()->localPosition();
  at.x = Robot()->_maxX;
  Body()->SetLocalPosition(at);
  const auto pinned = Body()->localRotation();
  ASSERT_NE(pinned, engine::Quaternion(1, 0, 0, 0)) << "the earlier drive turned it";
  Press(Centre);
  MoveTo(Centre + engine::Vector2(100, 0), 0.2f);
  EXPECT_EQ(Body()->localRotation(), pinned) << "pinned at the bound, the heading is zero";
  EXPECT_FLOAT_EQ(Body()->localPosition().x, Robot()->_maxX);
  Release();
}

}  // namespace
}  // namespace roombaropetest
