// The bones: a bone snaps when it is within the snap distance of its ghost on world x and y,
// whatever its z; a bone with its supporters placed locks there; one brought before them drops,
// is free again 0.4 s later and can be taken again; a released bone falls to the floor.
#include <gtest/gtest.h>

#include "tests/game/minigames/SkeletonExpert/SkeletonExpertFixture.h"

namespace skeletonexperttest {
namespace {

// An offset from the ghost's world position and whether CheckPosition must accept a bone standing
// there.
struct SnapCase {
  const char* name;
  float dx, dy, dz;
  bool snaps;
};

class SkeletonExpertSnap : public SkeletonExpertFixture, public ::testing::WithParamInterface<SnapCase> {};

// The bone is put at its offset by transform, with no touch, and asked in the same frame, so
// neither the drag nor the physics can move it before the answer.
TEST_P(SkeletonExpertSnap, OnlyWorldXAndYCount) {
  const auto& c = GetParam();
  StartOn(0);
  SkeletonExpertPieceBehaviour* place = Bone(0)->_pieceBehaviour.Get();
  // The offsets of the cases are chosen around this distance, 0.14 inside and 0.2 outside, so
  // another value would make the table meaningless.
  ASSERT_FLOAT_EQ(place->_distance, 0.15f);
  Bone(0)->transform()->SetPosition(Place(Bone(0)) + engine::Vector3(c.dx, c.dy, c.dz));
  EXPECT_EQ(place->CheckPosition(), c.snaps);
}

// InsideTheCorner shows that each axis is compared alone: 0.14 on both x and y is about 0.198 away
// in a straight line, beyond 0.15, yet it snaps.
INSTANTIATE_TEST_SUITE_P(Offsets, SkeletonExpertSnap,
                         ::testing::Values(SnapCase{"OnThePlace", 0, 0, 0, true}, SnapCase{"InsideTheCorner", 0.14f, -0.14f, 0, true},
                                           SnapCase{"FarInZ", 0.1f, 0.1f, 5, true}, SnapCase{"BehindInZ", 0, 0, -3, true},
                                           SnapCase{"OutOnX", 0.2f, 0, 0, false}, SnapCase{"OutOnY", 0, -0.2f, 0, false},
                                           SnapCase{"OutOnBoth", 0.3f, 0.3f, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkeletonExpertFixture, ABoneWithItsSupportersPlacedLocksForGood) {
  StartOn(0);
  SkeletonExpertPieceController* pelvis = Bone(0);
  ASSERT_TRUE(pelvis->_pieceBehaviour->_supportList.empty());
  PlaceBone(pelvis);
  // PlaceBone waits only for IsLocked, which a refused bone reports as well for a moment, so
  // Placed has to be checked to know that the bone was accepted.
  EXPECT_TRUE(Placed(pelvis));
  EXPECT_TRUE(pelvis->_rigidbody->isKinematic);
  EXPECT_FALSE(pelvis->_pieceBehaviour->_targetObject->activeSelf()) << "the ghost hides";
  Advance(0.5);
  EXPECT_LT(engine::Vec::Distance(pelvis->transform()->position(), Place(pelvis)), 1e-3f);
  // A new touch takes nothing.
  Take(pelvis, 1.5f, 1);
  Advance(0.5);
  EXPECT_LT(engine::Vec::Distance(pelvis->transform()->position(), Place(pelvis)), 1e-3f);
  Release();
}

TEST_F(SkeletonExpertFixture, AnUnsupportedBoneDropsIsFreeAfterAMomentAndIsTakenAgain) {
  StartOn(0);
  SkeletonExpertPieceController* spine = Bone(1);
  ASSERT_FALSE(spine->_pieceBehaviour->CheckSupporters());
  const engine::Vector3 place = Place(spine);
  Take(spine, place.x, place.y);
  // Read while the finger still holds the bone over its place: the ghost shows the refusal colour
  // before the bone locks.
  EXPECT_EQ(spine->_pieceBehaviour->_targetMat->material()->GetColor(SkeletonExpertPieceBehaviour::EmissionProperty),
            spine->_pieceBehaviour->_cantPlaceColor);
  ASSERT_TRUE(AdvanceUntil([spine] { return spine->IsLocked(); }, 2));
  const double locked = Now();
  EXPECT_FALSE(Placed(spine));
  EXPECT_FALSE(spine->_rigidbody->isKinematic) << "it drops";
  // The finger is still down here, so the lock ends by its own delay and not by the release, and
  // the bone is no longer selected although the touch goes on.
  ASSERT_TRUE(AdvanceUntil([spine] { return !spine->IsLocked(); }, 1));
  EXPECT_NEAR(Now() - locked, SkeletonExpertPieceController::ResetDelay, 2 * Frame);
  EXPECT_FALSE(spine->IsSelected());
  Release();
  ASSERT_TRUE(AdvanceUntil([spine] { return spine->transform()->position().y < 0.5f; }, 3)) << "it falls to the floor";
  Advance(0.5);
  // The lower bound catches a bone that falls through the floor, which the check on the height
  // before it would let pass.
  EXPECT_GT(spine->transform()->position().y, -0.01f) << "and lies on it";
  // Taken again once its supporter is placed, it locks.
  PlaceBone(Bone(0));
  PlaceBone(spine);
  EXPECT_TRUE(Placed(spine));
}

TEST_F(SkeletonExpertFixture, AReleasedBoneFallsAndATouchTurnsItTowardItsGhost) {
  StartOn(0);
  SkeletonExpertPieceController* skull = Bone(2);
  Take(skull, 1.5f, 2.5f);
  Advance(0.5);
  EXPECT_TRUE(skull->IsDragged());
  EXPECT_NEAR(skull->transform()->position().x, 1.5f, 0.05f);
  EXPECT_NEAR(skull->transform()->position().z, skull->TargetZ(), 1e-3f);
  Release();
  EXPECT_FALSE(skull->_rigidbody->isKinematic);
  EXPECT_FALSE(skull->_pieceBehaviour->_targetObject->activeSelf());
  // Take presses the bone where it lies, so it is left to come down first; the second touch then
  // has to lift it from there to 1.5.
  ASSERT_TRUE(AdvanceUntil([skull] { return skull->transform()->position().y < 0.3f; }, 3));
  Take(skull, 1, 1.5f);
  EXPECT_TRUE(skull->_pieceBehaviour->_targetObject->activeSelf());
  Advance(0.6);
  EXPECT_LT(engine::Quat::Angle(skull->transform()->rotation(), skull->_pieceBehaviour->_targetObject->transform()->rotation()), 1);
  EXPECT_NEAR(skull->transform()->position().y, 1.5f, 0.05f) << "under the finger";
  Release();
}

TEST_F(SkeletonExpertFixture, ABoneNeedingTwoSupportersWaitsForBoth) {
  StartOn(1);
  SkeletonExpertPieceController* pelvis = Bone(2);
  // On this level the pelvis is the third bone, with the first two placed before it, while on
  // level 0 it is the first and needs none.
  ASSERT_EQ(pelvis->_pieceBehaviour->_supportList.size(), 2u);
  PlaceBone(Bone(0));
  EXPECT_FALSE(pelvis->_pieceBehaviour->CheckSupporters());
  const engine::Vector3 place = Place(pelvis);
  Take(pelvis, place.x, place.y);
  ASSERT_TRUE(AdvanceUntil([pelvis] { return pelvis->IsLocked(); }, 2));
  EXPECT_FALSE(Placed(pelvis)) << "one supporter is not enough";
  Release();
  // Both conditions matter: the refused bone must be free again and out of the way below before
  // the other supporter is carried in and the pelvis is retried.
  ASSERT_TRUE(AdvanceUntil([pelvis] { return !pelvis->IsLocked() && pelvis->transform()->position().y < 0.5f; }, 3));
  PlaceBone(Bone(1));
  PlaceBone(pelvis);
  EXPECT_TRUE(Placed(pelvis));
}

}  // namespace
}  // namespace skeletonexperttest
