#pragma once
// The physics world of the run (an engine system, made on first use): the registered
// colliders and bodies, the fixed step (integration, ground plane, contacts) and the
// queries behind Physics.
//
// Contacts, per fixed step: a pair of colliders on different objects (and not on the same
// body) is tracked when one of them is a trigger (trigger enter, stay on every later step,
// exit), or when neither is and one has a dynamic body (collision enter and exit). Contacts
// go to every behaviour of both objects, and of each side's body object, enabled or not (so
// a handler can enable itself), with the other collider. A collider that is disabled,
// deactivated or destroyed drops its pairs without an exit; enabled again while
// overlapping, it gets a fresh enter.
//
// Order of a fixed step: bodies move (integration), enabled fixed joints put their bodies at
// their held poses, bodies that are not held rest on the ground, then contacts.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/engine/PhysicsShapes.h"

namespace engine {

class FixedJoint;
class PhysicsMaterial;

class PhysicsWorld : public EngineSystem {
 public:
  static PhysicsWorld& Current();
  static PhysicsWorld* IfExists();

  int Order() const override { return -100; }
  void OnFixedStep() override;
  void OnObjectDestroyed(GameObject* object) override;

  // Registration (colliders and bodies do it in OnEnable and OnDisable).
  void Add(Collider* collider);
  void Remove(Collider* collider);
  void Add(Rigidbody* body);
  void Remove(Rigidbody* body);
  void Add(FixedJoint* joint);
  void Remove(FixedJoint* joint);
  std::uint64_t bodyEpoch() const { return _bodyEpoch; }

  // Queries.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, int layerMask,
                                    QueryTriggerInteraction triggers) const;
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                     QueryTriggerInteraction triggers) const;
  std::vector<Collider*> Overlap(const shapes::Shape& volume, int layerMask, QueryTriggerInteraction triggers) const;
  // Overlap's colliders in its order, cut to the span, with no heap allocation; the count written.
  std::size_t OverlapInto(const shapes::Shape& volume, std::span<Collider*> results, int layerMask,
                          QueryTriggerInteraction triggers) const;

  // Settings.
  Vector3 gravity{0.0f, -9.81f, 0.0f};
  bool queriesHitTriggers = true;
  float groundHeight = 0.0f;
  bool groundEnabled = true;
  float groundFriction = 0.6f;

  std::size_t colliderCount() const { return _colliders.size(); }
  std::size_t pairCount() const { return _pairs.size(); }

 private:
  struct Pair {
    std::uint64_t lo = 0, hi = 0;  // instance ids, lo < hi
    Ref<Collider> a, b;            // a has id lo
    bool trigger = false;
    auto Key() const { return std::pair(lo, hi); }
  };
  enum class EventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
  struct Event {
    EventKind kind;
    Ref<Collider> a, b;
  };

  bool Accepts(const Collider* c, int layerMask, QueryTriggerInteraction triggers) const;
  // Calls visit with each accepted collider that touches the volume, in list order.
  template <class Visit>
  void EachOverlapping(const shapes::Shape& volume, int layerMask, QueryTriggerInteraction triggers, Visit&& visit) const;
  // World bounds (min, max) of every registered collider, by slot; refreshed when a
  // transform, a collider's shape or the list changed (mesh colliders are checked each time).
  struct Extent {
    Vector3 min, max;
  };
  const std::vector<Extent>& FreshBounds() const;
  void Integrate(float dt);
  void PrepareJoints();
  void HoldJoints(float dt);
  void Hold(FixedJoint* joint, float dt);
  void RestOnGround();
  void FindPairs(std::vector<Pair>& out);
  void Deliver(const Event& e);
  void DeliverTo(Collider* self, Collider* other, EventKind kind);
  void DropPairsOf(const Collider* collider);

  std::vector<Collider*> _colliders;
  std::uint64_t _listVersion = 0;
  mutable std::vector<Extent> _bounds;
  mutable std::uint64_t _boundsChanges = ~0ull, _boundsInvalidations = ~0ull, _boundsList = ~0ull;
  mutable std::vector<std::size_t> _meshSlots;
  std::vector<Rigidbody*> _bodies;
  std::vector<FixedJoint*> _joints;  // in the order they were enabled
  std::uint64_t _step = 0;
  std::vector<Pair> _pairs;  // sorted by key
  std::uint64_t _bodyEpoch = 0;
  // Scratch for the broad phase.
  struct Entry {
    Vector3 min, max;
    Collider* collider;
  };
  std::vector<Entry> _entries;
  std::vector<Pair> _next;
  struct GroundContact {
    float lowest;
    const PhysicsMaterial* surface;  // of the lowest collider; null: the ground's friction
  };
  std::vector<GroundContact> _ground;
};

}  // namespace engine
