// Ray casts and overlap queries: nearest hit, layer masks, what is not hit, hit points and
// normals on each shape, deterministic overlap order.
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rigidbody.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class PhysicsQueries : public testsupport::EngineFixture {
 protected:
  // The size goes to the collider and the transform keeps its scale of 1, so faces lie at the
  // position plus or minus half the size. No frame has to run before a query can find the box.
  GameObject* Box(const std::string& name, Vector3 at, Vector3 size = Vector3(1.0f), int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->layer = layer;
    go->transform()->SetPosition(at);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }
};

// The tolerance is absolute and applies to each component by itself, so a failure shows which axis
// is off.
void ExpectVec(const Vector3& actual, const Vector3& expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

TEST_F(PhysicsQueries, NearestHitFirstAndAllHitsByDistance) {
  // Made far to near, so creation order is not distance order.
  GameObject* far = Box("Far", {0, 0, 15});
  GameObject* mid = Box("Mid", {0, 0, 10});
  GameObject* near = Box("Near", {0, 0, 5});
  Ray ray({0, 0, 0}, {0, 0, 1});
  auto hit = Physics::Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject(), near);
  // The centre is at z = 5 and the box reaches 0.5 towards the ray, so the distance is to the
  // surface, not to the centre.
  EXPECT_NEAR(hit->distance, 4.5f, 1e-5f);

  auto all = Physics::RaycastAll(ray);
  // Fatal, because the lines below index three elements.
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].gameObject(), near);
  EXPECT_EQ(all[1].gameObject(), mid);
  EXPECT_EQ(all[2].gameObject(), far);

  EXPECT_FALSE(Physics::Raycast(ray, 4.4f)) << "max distance short of the nearest face";
  // The limit is inclusive: a face exactly at the maximum distance still counts as hit.
  EXPECT_TRUE(Physics::Raycast(ray, 4.5f));
}

TEST_F(PhysicsQueries, LayerMaskFiltersHits) {
  LayerMask::SetLayerName(8, "Props");
  Box("OnProps", {0, 0, 5}, Vector3(1.0f), 8);
  GameObject* behind = Box("OnDefault", {0, 0, 10});
  Ray ray({0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(Physics::Raycast(ray)->gameObject()->name, "OnProps");
  // The nearer box is on layer 8, which this mask lacks, so it neither gets hit nor blocks the ray
  // on its way to the box behind.
  auto masked = Physics::Raycast(ray, Physics::Infinity, LayerMask::GetMask({"Default"}));
  ASSERT_TRUE(masked);
  EXPECT_EQ(masked->gameObject(), behind);
  EXPECT_FALSE(Physics::Raycast(ray, Physics::Infinity, LayerMask::GetMask({"UI"})));
  // "Ignore Raycast" is left out of the default mask, not out of an explicit one.
  behind->layer = LayerMask::IgnoreRaycast;
  // The one left is the box on layer 8. The change of layer counts in the very next query, with no
  // frame in between.
  EXPECT_EQ(Physics::RaycastAll(ray).size(), 1u);
  auto ignored = Physics::Raycast(ray, Physics::Infinity, LayerMask::GetMask({"Ignore Raycast"}));
  ASSERT_TRUE(ignored);
  EXPECT_EQ(ignored->gameObject(), behind);
}

// The states in which a collider must be skipped by queries. InactiveParent is the one where
// nothing on the object itself changes.
enum class Hidden { DisabledCollider, InactiveObject, InactiveParent, DestroyedCollider };

class NotHit : public PhysicsQueries, public ::testing::WithParamInterface<Hidden> {};

TEST_P(NotHit, RayPassesToTheNextCollider) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* front = Box("Front", {0, 0, 5});
  front->transform()->SetParent(parent->transform());
  GameObject* back = Box("Back", {0, 0, 10});
  Frames(1);
  // Shows that the front box is hit before it is hidden. Without this, a badly placed box would
  // let the test pass for the wrong reason.
  ASSERT_EQ(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}))->gameObject(), front);
  switch (GetParam()) {
    case Hidden::DisabledCollider: front->GetComponent<Collider>()->SetEnabled(false); break;
    case Hidden::InactiveObject: front->SetActive(false); break;
    case Hidden::InactiveParent: parent->SetActive(false); break;
    case Hidden::DestroyedCollider: DestroyImmediate(front->GetComponent<Collider>()); break;
  }
  // No frame runs after the switch above, so hiding must take effect at once for queries, not at
  // the next step.
  auto hit = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject(), back);
  // The sphere spans z from 4 to 6 and the back box starts at 9.5, so the front box is the one
  // collider that could be found here.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 1.0f).size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, NotHit,
                         ::testing::Values(Hidden::DisabledCollider, Hidden::InactiveObject, Hidden::InactiveParent,
                                           Hidden::DestroyedCollider));

// Holds no distance, as the test derives it from origin and point. Directions must have unit
// length along an axis the box is hit on, as in the cases below.
struct HitCase {
  const char* name;
  Vector3 origin, direction;
  Vector3 point, normal;
};

class BoxHits : public PhysicsQueries, public ::testing::WithParamInterface<HitCase> {};

// A box of size (4, 1, 1) turned 90 degrees about z, so in the world it is 1 wide and 4 tall.
TEST_P(BoxHits, PointAndNormalOnATurnedBox) {
  GameObject* box = Box("Box", {0, 0, 0}, {4, 1, 1});
  // The turn brings the long local x axis onto world y, so the box reaches 2 up and down. The rays
  // at y = 1.5, -1 and -1.9 would miss an unturned box, which reaches just 0.5.
  box->transform()->SetEulerAngles({0, 0, 90});
  const HitCase& c = GetParam();
  auto hit = Physics::Raycast(Ray(c.origin, c.direction));
  ASSERT_TRUE(hit);
  ExpectVec(hit->point, c.point);
  ExpectVec(hit->normal, c.normal);
  EXPECT_NEAR(hit->distance, glm::length(c.point - c.origin), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Faces, BoxHits,
    ::testing::Values(HitCase{"FromLeftHigh", {-10, 1.5f, 0}, {1, 0, 0}, {-0.5f, 1.5f, 0}, {-1, 0, 0}},
                      HitCase{"FromRight", {10, -1, 0.2f}, {-1, 0, 0}, {0.5f, -1, 0.2f}, {1, 0, 0}},
                      HitCase{"FromAbove", {0.1f, 10, 0}, {0, -1, 0}, {0.1f, 2, 0}, {0, 1, 0}},
                      HitCase{"FromFront", {0.3f, -1.9f, -7}, {0, 0, 1}, {0.3f, -1.9f, -0.5f}, {0, 0, -1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsQueries, PointAndNormalOnAScaledSphere) {
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->SetPosition({0, 0, 10});
  ball->transform()->SetLocalScale(Vector3(2.0f));  // radius 0.5 scaled to 1
  ball->AddComponent<SphereCollider>();
  auto straight = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(straight);
  ExpectVec(straight->point, {0, 0, 9});
  ExpectVec(straight->normal, {0, 0, -1});
  auto offset = Physics::Raycast(Ray({0.6f, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(offset);
  // The ray passes 0.6 beside the centre of a sphere of radius 1, so it meets the surface sqrt(1 -
  // 0.36) = 0.8 before the centre's depth: 10 - 0.8 = 9.2. The normal is the point minus the
  // centre, (0.6, 0, -0.8), already of unit length.
  ExpectVec(offset->point, {0.6f, 0, 9.2f});
  ExpectVec(offset->normal, {0.6f, 0, -0.8f});
  EXPECT_NEAR(offset->distance, 9.2f, 1e-4f);
  // Just outside the scaled radius of 1, which pins the size from the other side.
  EXPECT_FALSE(Physics::Raycast(Ray({1.01f, 0, 0}, {0, 0, 1})));
}

TEST_F(PhysicsQueries, PointAndNormalOnACapsule) {
  GameObject* pill = GameObject::Create("Pill");
  auto* cap = pill->AddComponent<CapsuleCollider>();
  // The height includes both round caps. With a radius of 0.5 the straight part ends at y = 1.5
  // and the tips are at y = 2, so the side ray at 1.2 meets the straight part and gets a normal
  // with no y component.
  cap->SetHeight(4);
  cap->SetRadius(0.5f);
  auto side = Physics::Raycast(Ray({-5, 1.2f, 0}, {1, 0, 0}));
  ASSERT_TRUE(side);
  ExpectVec(side->point, {-0.5f, 1.2f, 0});
  ExpectVec(side->normal, {-1, 0, 0});
  auto top = Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}));
  ASSERT_TRUE(top);
  ExpectVec(top->point, {0, 2, 0});
  ExpectVec(top->normal, {0, 1, 0});
  EXPECT_FALSE(Physics::Raycast(Ray({-5, 2.2f, 0}, {1, 0, 0}))) << "above the top cap";
}

TEST_F(PhysicsQueries, MeshColliderUsesTheMeshBoundsOrientedWithItsObject) {
  GameObject* go = GameObject::Create("Plate");
  auto* mc = go->AddComponent<MeshCollider>();
  // The bounds have no thickness in y, so this also covers a collider that is flat along the ray.
  mc->sharedMesh = Mesh::CreatePrimitive(PrimitiveType::Plane);  // 10 x 0 x 10
  go->transform()->SetEulerAngles({-90, 0, 0});                     // stood up to face -z
  go->transform()->SetPosition({0, 0, 3});
  // Near a corner of the plate, which reaches 5 from its centre; the ray at x = 6 below passes
  // beside it.
  auto hit = Physics::Raycast(Ray({4, 4, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject(), go);
  EXPECT_NEAR(hit->point.z, 3.0f, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(Ray({6, 0, 0}, {0, 0, 1})));
  // The mesh changes: the collider follows.
  mc->sharedMesh->SetVertices({{-8, 0, -8}, {8, 0, 8}, {8, 0, -8}});
  // The new vertices span -8 to 8, so x = 6 is now inside the bounds. The mesh is changed in place
  // and sharedMesh is not assigned again.
  EXPECT_TRUE(Physics::Raycast(Ray({6, 0, 0}, {0, 0, 1})));
}

TEST_F(PhysicsQueries, DegenerateRaysAndRaysFromInsideHitNothing) {
  Box("Box", {0, 0, 0}, Vector3(2.0f));
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 0})));
  EXPECT_TRUE(Physics::RaycastAll(Ray({0, 0, -5}, {0, 0, 0})).empty());
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}))) << "origin inside the box";
  // The same ray without a limit would meet the box at distance 4, so it is the negative maximum
  // that rules out the hit.
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), -1.0f));
}

TEST_F(PhysicsQueries, TriggersAreHitAsTheQuerySays) {
  GameObject* zone = Box("Zone", {0, 0, 5});
  zone->GetComponent<Collider>()->isTrigger = true;
  Box("Wall", {0, 0, 10});
  Ray ray({0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(Physics::Raycast(ray)->gameObject(), zone);
  // The argument on the call wins over the general setting, here and in the opposite direction
  // further down, where Collide finds the zone although the general setting is off.
  EXPECT_EQ(Physics::Raycast(ray, Physics::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore)
                ->gameObject()
                ->name,
            "Wall");
  Physics::SetQueriesHitTriggers(false);
  EXPECT_EQ(Physics::Raycast(ray)->gameObject()->name, "Wall");
  EXPECT_EQ(Physics::Raycast(ray, Physics::Infinity, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide)
                ->gameObject(),
            zone);
}

TEST_F(PhysicsQueries, OverlapsListTouchingCollidersInCreationOrder) {
  GameObject* a = Box("A", {1.2f, 0, 0});
  GameObject* b = GameObject::Create("B");
  b->transform()->SetPosition({-1.4f, 0, 0});
  b->AddComponent<SphereCollider>();
  GameObject* c = Box("C", {0, 1.2f, 0}, Vector3(1.0f), 8);
  Box("Far", {0, 0, 3});

  // The nearest points are 0.7 away for A, 0.9 for B and 0.7 for C, all within the radius, while
  // Far starts at 2.5. B comes before C although it is farther off, so the order is that of
  // creation, not of distance.
  auto sphere = Physics::OverlapSphere({0, 0, 0}, 1.0f);
  ASSERT_EQ(sphere.size(), 3u);
  EXPECT_EQ(sphere[0]->gameObject(), a);
  EXPECT_EQ(sphere[1]->gameObject(), b);
  EXPECT_EQ(sphere[2]->gameObject(), c);
  // The mask has all bits but that of layer 8, which drops C.
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 1.0f, ~(1 << 8)).size(), 2u);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.5f).size(), 0u);

  // A thin box turned 45 degrees about z: its bounds reach A, the box itself does not; it
  // reaches D along its diagonal once it is long enough.
  GameObject* d = Box("D", {1, 1, 0}, Vector3(0.4f));
  EXPECT_TRUE(Physics::OverlapBox({0, 0, 0}, {1.0f, 0.05f, 0.05f}, Quat::Euler(0, 0, 45)).empty());
  // The second argument holds half sizes. D's nearest corner is (0.8, 0.8), about 1.13 along the
  // diagonal, so a half length of 1.0 falls short and 1.2 reaches it. At x = 0.7, where A begins,
  // the box is already above A's top at y = 0.5.
  auto longBox = Physics::OverlapBox({0, 0, 0}, {1.2f, 0.05f, 0.05f}, Quat::Euler(0, 0, 45));
  ASSERT_EQ(longBox.size(), 1u);
  EXPECT_EQ(longBox[0]->gameObject(), d);
}

TEST_F(PhysicsQueries, QueriesFollowMovedParents) {
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = Box("Child", {0, 0, 0});
  child->transform()->SetParent(parent->transform());
  Ray ray({0, 0, -5}, {0, 0, 1});
  ASSERT_TRUE(Physics::Raycast(ray));
  parent->transform()->SetPosition({3, 0, 0});
  // The child's own local position never changed; queries must take the parent's move into account
  // without a frame in between.
  EXPECT_FALSE(Physics::Raycast(ray));
  EXPECT_TRUE(Physics::Raycast(Ray({3, 0, -5}, {0, 0, 1})));
  // The centre is local to the collider: the object is at x = 3, and -3 brings the volume back to
  // x = 0, into the first ray.
  child->GetComponent<BoxCollider>()->SetCenter({-3, 0, 0});
  EXPECT_TRUE(Physics::Raycast(ray));
}

TEST_F(PhysicsQueries, HitCarriesTheAttachedBody) {
  GameObject* body = GameObject::Create("Body");
  auto* rb = body->AddComponent<Rigidbody>();
  rb->isKinematic = true;
  GameObject* child = Box("Part", {0, 0, 5});
  child->transform()->SetParent(body->transform());
  auto hit = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(hit);
  // The body is found on the parent of the object that was hit, while transform() on the next line
  // stays with the object that holds the collider.
  EXPECT_EQ(hit->rigidbody.Get(), rb);
  EXPECT_EQ(hit->transform(), child->transform());
}

}  // namespace
