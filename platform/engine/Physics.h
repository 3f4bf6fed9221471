#pragma once
// Physics queries and settings of the current run. Ray casts, overlaps and the camera pick
// read the colliders that are enabled on active objects, at their current placement.
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Geometry.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Object.h"

namespace engine {

class Camera;
class Collider;
class GameObject;
class Rigidbody;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's attached body, if any
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0;

  GameObject* gameObject() const;
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr int AllLayers = LayerMask::Everything;
  static constexpr int DefaultRaycastLayers = ~(1 << LayerMask::IgnoreRaycast);
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // The nearest hit; none for a ray of zero direction, a miss, or colliders the ray starts in.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                           int layerMask = DefaultRaycastLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::optional<RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                           float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Every hit, nearest first (equal distances in collider creation order).
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // Colliders touching the volume, in collider creation order.
  static std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  // OverlapSphere's colliders in its order, cut to the span, written without a heap
  // allocation (for queries run every step); the count written.
  static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Collider*> results,
                                   int layerMask = AllLayers,
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                           int layerMask = AllLayers,
                                           QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  // The collider pick that pointer routing uses: the nearest collider under a screen point
  // (pixels, origin bottom left) seen through the camera, on the layers of both the mask and
  // the camera's culling mask, between its near and far planes. None when the camera is not
  // enabled on an active object, the point lies outside its pixel area, or nothing is hit.
  // Triggers are hit as queriesHitTriggers says.
  static std::optional<RaycastHit> PickCollider(const Camera& camera, const Vector2& screenPoint,
                                                int layerMask = AllLayers);

  // Hands moved transforms to the physics world. Queries here always read the current
  // placements, so it only counts its calls (for tests of code that keeps them in sync).
  static void SyncTransforms();
  static int SyncTransformsCalls();

  // Settings of the run.
  static Vector3 gravity();
  static void SetGravity(const Vector3& g);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // The ground plane at which dynamic bodies come to rest: y = 0 unless the scene sets
  // another height or switches it off.
  static float groundHeight();
  static void SetGroundHeight(float y);
  static bool groundEnabled();
  static void SetGroundEnabled(bool enabled);
};

}  // namespace engine
