/*
 * Static front for the current physics world: queries turn their arguments into a ray or shape and
 * hand them on, and settings read and write the world's own fields, so they belong to that world
 * and not to this class. The camera pick adds work of its own, turning a screen point into a ray
 * of limited length. The sync counter is the one piece of state kept here.
 */
#include "platform/engine/Physics.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PhysicsWorld.h"

namespace engine {

GameObject* RaycastHit::gameObject() const {
  // The hit holds a weak Ref, so a result kept after its collider was destroyed gives null here
  // instead of a dangling pointer.
  Collider* c = collider.Get();
  return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
  Collider* c = collider.Get();
  return c ? c->transform() : nullptr;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Raycast(ray, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask, QueryTriggerInteraction triggers) {
  return Raycast(Ray(origin, direction), maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().RaycastAll(ray, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return PhysicsWorld::Current().Overlap(shapes::Shape::MakeSphere(center, radius), layerMask, triggers);
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results, int layerMask,
                                   QueryTriggerInteraction triggers) {
  // Only the first entries, up to the returned count, are written; the rest of the span keeps what
  // it held. A count equal to the span's size may mean that further colliders were cut off.
  return static_cast<int>(
      PhysicsWorld::Current().OverlapInto(shapes::Shape::MakeSphere(center, radius), results, layerMask, triggers));
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, int layerMask,
                                           QueryTriggerInteraction triggers) {
  // Normalized first because the matrix of a quaternion that is not of unit length is not a pure
  // rotation and would distort the box axes.
  return PhysicsWorld::Current().Overlap(
      shapes::Shape::MakeBox(center, glm::mat3_cast(Quat::Normalize(orientation)), halfExtents), layerMask, triggers);
}

std::optional<RaycastHit> Physics::PickCollider(const Camera& camera, const Vector2& screenPoint, int layerMask) {
  if (!camera.isActiveAndEnabled()) return std::nullopt;
  float w = static_cast<float>(camera.pixelWidth()), h = static_cast<float>(camera.pixelHeight());
  // The borders count as inside: x = 0 and x = w both pass.
  if (screenPoint.x < 0 || screenPoint.y < 0 || screenPoint.x > w || screenPoint.y > h) return std::nullopt;
  Ray ray = camera.ScreenPointToRay(Vector3(screenPoint, 0.0f));
  float depth = camera.farClipPlane - camera.nearClipPlane;
  // Written as a negation so that a NaN depth is turned away along with zero and negative ones.
  if (!(depth > 0)) return std::nullopt;
  // From the near plane to the far plane along the ray.
  float along = glm::dot(ray.direction, camera.transform()->forward());
  // Depth is measured along the camera's forward axis, but a ray off the centre is slanted and
  // must travel further to reach the same plane. With a depth of 100 and a cosine of 0.8 the reach
  // is 125; using the depth itself would miss colliders near the far plane towards the screen's
  // edges.
  float reach = Mathf::SafeDivide(depth, along, 0.0f);
  // Both masks must contain the layer: 6 (layers 1 and 2) with a culling mask of 3 (layers 0 and
  // 1) leaves 2, layer 1 alone.
  return PhysicsWorld::Current().Raycast(ray, reach, layerMask & camera.cullingMask,
                                         QueryTriggerInteraction::UseGlobal);
}

namespace {
// Lives for the whole process and is not reset here, so a test should compare the count before and
// after.
int g_syncTransformsCalls = 0;
}

void Physics::SyncTransforms() { ++g_syncTransformsCalls; }
int Physics::SyncTransformsCalls() { return g_syncTransformsCalls; }

Vector3 Physics::gravity() { return PhysicsWorld::Current().gravity; }
// A vector that fails the finite check is replaced whole by zero gravity, not component by
// component.
void Physics::SetGravity(const Vector3& g) { PhysicsWorld::Current().gravity = Vec::IsFinite(g) ? g : Vector3(0.0f); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Current().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Current().queriesHitTriggers = hit; }
float Physics::groundHeight() { return PhysicsWorld::Current().groundHeight; }
void Physics::SetGroundHeight(float y) { PhysicsWorld::Current().groundHeight = y; }
bool Physics::groundEnabled() { return PhysicsWorld::Current().groundEnabled; }
void Physics::SetGroundEnabled(bool enabled) { PhysicsWorld::Current().groundEnabled = enabled; }

}  // namespace engine
