/*
 * Keeps the enabled colliders, bodies and joints, advances them once per fixed step and answers
 * ray and overlap queries. A step prepares the joints, moves the bodies, pulls held bodies to
 * their anchors, rests bodies on the ground plane, and then finds the touching pairs. Comparing
 * those with the pairs of the previous step gives the enter, stay and exit events, which are
 * delivered last. Queries share a cache of collider extents, refreshed when a change counter has
 * moved, and run the exact shape test only on colliders that pass the extents and the filters.
 */
#include "platform/engine/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Collider.h"
#include "platform/engine/FixedJoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Guard.h"
#include "platform/engine/Log.h"
#include "platform/engine/PhysicsMaterial.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

// A ray prepared for fast tests against bounds; a zero direction part becomes a huge finite
// inverse so that no test meets 0 x infinity.
struct RayProbe {
  Vector3 origin;
  Vector3 inverse;
  explicit RayProbe(const Ray& ray) : origin(ray.origin) {
    // Dividing once here leaves Reaches with multiplications only, which pays off because one
    // probe is tested against every collider.
    for (int i = 0; i < 3; ++i) inverse[i] = std::fabs(ray.direction[i]) > 1e-20f ? 1.0f / ray.direction[i] : 1e30f;
  }
  // Conservative: may pass bounds the ray only grazes, never rejects bounds it enters.
  [[gnu::always_inline]] bool Reaches(const Vector3& min, const Vector3& max, float reach) const {
    // For a negative direction part the max plane is met first, so the two crossings are sorted
    // per axis.
    Vector3 t1 = (min - origin) * inverse;
    Vector3 t2 = (max - origin) * inverse;
    Vector3 lo = glm::min(t1, t2), hi = glm::max(t1, t2);
    // Starting at zero rejects bounds behind the origin, and reach cuts off those too far away.
    // Bounds from 2 to 4 along the ray pass with a reach of 10, but with a reach of 1 tmin is 2
    // and tmax is 1.
    float tmin = std::max(std::max(lo.x, lo.y), std::max(lo.z, 0.0f));
    float tmax = std::min(std::min(hi.x, hi.y), std::min(hi.z, reach));
    return tmin <= tmax;
  }
};

}  // namespace

PhysicsWorld& PhysicsWorld::Current() { return Engine::Instance().System<PhysicsWorld>(); }

// Asks whether the engine exists before touching its instance and returns null if not. Current
// makes no such check.
PhysicsWorld* PhysicsWorld::IfExists() { return Engine::Exists() ? Engine::Instance().FindSystem<PhysicsWorld>() : nullptr; }

// ---- registration ----

void PhysicsWorld::Add(Collider* c) {
  // The index doubles as the mark of being registered: it is the collider's slot in _colliders, or
  // negative when it has none. A second Add therefore does nothing.
  if (c->_worldIndex >= 0) return;
  c->_worldIndex = static_cast<int>(_colliders.size());
  _colliders.push_back(c);
  ++_listVersion;
}

void PhysicsWorld::Remove(Collider* c) {
  int idx = c->_worldIndex;
  if (idx < 0) return;
  auto u = static_cast<std::size_t>(idx);
  // The last collider fills the gap, so removal does not shift the list but does change its order.
  // If c is itself the last one it is written over itself, which is why its index is set to -1
  // only afterwards.
  _colliders[u] = _colliders.back();
  _colliders[u]->_worldIndex = idx;
  _colliders.pop_back();
  c->_worldIndex = -1;
  ++_listVersion;
  // The pairs go without an exit event, since the next step finds no old pair left to end.
  DropPairsOf(c);
}

void PhysicsWorld::Add(Rigidbody* b) {
  if (b->_worldIndex >= 0) return;
  b->_worldIndex = static_cast<int>(_bodies.size());
  _bodies.push_back(b);
  ++_bodyEpoch;
}

void PhysicsWorld::Remove(Rigidbody* b) {
  int idx = b->_worldIndex;
  if (idx < 0) return;
  // Kept in order: bodies integrate in the order they were enabled.
  _bodies.erase(_bodies.begin() + idx);
  // Bodies behind the gap move down one slot. RestOnGround uses the index to address its per-body
  // array, so a stale one would credit a contact to the wrong body.
  for (std::size_t i = static_cast<std::size_t>(idx); i < _bodies.size(); ++i) _bodies[i]->_worldIndex = static_cast<int>(i);
  b->_worldIndex = -1;
  ++_bodyEpoch;
}

void PhysicsWorld::Add(FixedJoint* j) {
  // Keeps a joint in the list once however often it is added.
  if (std::find(_joints.begin(), _joints.end(), j) == _joints.end()) _joints.push_back(j);
}

void PhysicsWorld::Remove(FixedJoint* j) { std::erase(_joints, j); }

void PhysicsWorld::DropPairsOf(const Collider* c) {
  auto id = c->InstanceId();
  std::erase_if(_pairs, [id](const Pair& p) { return p.lo == id || p.hi == id; });
}

void PhysicsWorld::OnObjectDestroyed(GameObject* object) {
  // Pairs whose handle no longer resolves are dropped too, and that test must come first because
  // the others dereference both colliders.
  std::erase_if(_pairs, [object](const Pair& p) {
    Collider* a = p.a.Get();
    Collider* b = p.b.Get();
    return !a || !b || a->gameObject() == object || b->gameObject() == object;
  });
}

// ---- the fixed step ----

void PhysicsWorld::OnFixedStep() {
  // Must advance before HoldJoints, since Hold recognises a joint already treated in this step by
  // comparing this number.
  ++_step;
  // The order matters. Joints note where their bodies stand before Integrate moves them, anchors
  // must have moved before held bodies follow, and RestOnGround skips the bodies that HoldJoints
  // has marked.
  PrepareJoints();
  Integrate(Time::fixedDeltaTime());
  HoldJoints(Time::fixedDeltaTime());
  if (groundEnabled) RestOnGround();

  _next.clear();
  FindPairs(_next);
  // The merge below needs both lists in key order. _pairs already has it, being an earlier sorted
  // _next from which entries were at most erased.
  std::sort(_next.begin(), _next.end(), [](const Pair& x, const Pair& y) { return x.Key() < y.Key(); });

  std::vector<Event> events;
  std::size_t i = 0, j = 0;
  auto ended = [&](const Pair& p) {
    events.push_back({p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, p.a, p.b});
  };
  auto began = [&](const Pair& p) {
    events.push_back({p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, p.a, p.b});
  };
  // Walks both sorted lists at once: a key only in the old list ended, a key only in the new one
  // began. Old keys 1 and 3 against new keys 3 and 4 give an exit for 1, an enter for 4, and a
  // stay for 3 if it is a trigger.
  while (i < _pairs.size() || j < _next.size()) {
    if (j == _next.size() || (i < _pairs.size() && _pairs[i].Key() < _next[j].Key())) {
      ended(_pairs[i++]);
    } else if (i == _pairs.size() || _next[j].Key() < _pairs[i].Key()) {
      began(_next[j++]);
    } else {
      const Pair& old = _pairs[i++];
      const Pair& now = _next[j++];
      // When a collider switched between trigger and solid while touching, the old kind of contact
      // ends and the new kind begins. A solid pair that simply lasts sends nothing.
      if (old.trigger != now.trigger) {
        ended(old);
        began(now);
      } else if (now.trigger) {
        events.push_back({EventKind::TriggerStay, now.a, now.b});
      }
    }
  }
  // The new pairs are in place before any handler runs, so a handler that removes a collider edits
  // the current list. The events sit in their own vector and are not disturbed by that.
  _pairs.swap(_next);
  for (const Event& e : events) Deliver(e);
}

void PhysicsWorld::Integrate(float dt) {
  for (Rigidbody* body : _bodies) {
    Transform* t = body->transform();
    Vector3 p = t->position();
    Quaternion q = t->rotation();
    bool moved = false;
    if (!body->isKinematic) {
      // The floor keeps a zero or negative mass from dividing by zero or reversing the force.
      float m = std::max(body->mass, 1e-7f);
      Vector3 accel = body->_force / m + body->_acceleration + (body->useGravity ? gravity : Vector3(0.0f));
      // Velocity is updated before position, so a force already shows in this step's movement.
      body->velocity += accel * dt;
      // A drag of 0.5 with dt 0.02 keeps 0.99 of the speed. The clamp makes very large drag stop
      // the body instead of throwing it backwards.
      body->velocity *= std::max(0.0f, 1.0f - body->drag * dt);
      // Torque is divided by the mass alone; the shape of the body plays no part in how it turns.
      body->angularVelocity += (body->_torque / m + body->_angularAcceleration) * dt;
      body->angularVelocity *= std::max(0.0f, 1.0f - body->angularDrag * dt);
      float w = Vec::Magnitude(body->angularVelocity);
      if (w > body->maxAngularVelocity && w > 0) body->angularVelocity *= body->maxAngularVelocity / w;
      // Frozen axes are cleared after forces and drag so that nothing added in this step leaks
      // through. The move targets further down are not subject to them.
      std::uint8_t c = body->constraints;
      if (c & FreezePositionX) body->velocity.x = 0;
      if (c & FreezePositionY) body->velocity.y = 0;
      if (c & FreezePositionZ) body->velocity.z = 0;
      if (c & FreezeRotationX) body->angularVelocity.x = 0;
      if (c & FreezeRotationY) body->angularVelocity.y = 0;
      if (c & FreezeRotationZ) body->angularVelocity.z = 0;
      // A NaN or infinite velocity is dropped before it can reach the position, where it would
      // persist.
      if (!Vec::IsFinite(body->velocity)) body->velocity = Vector3(0.0f);
      if (!Vec::IsFinite(body->angularVelocity)) body->angularVelocity = Vector3(0.0f);
      if (body->velocity != Vector3(0.0f)) {
        p += body->velocity * dt;
        moved = true;
      }
      w = Vec::Magnitude(body->angularVelocity);
      if (w > 0) {
        // Angular velocity is in radians per second and is converted to degrees for AngleAxis: pi
        // per second over 0.02 s is a turn of 3.6 degrees. Multiplying on the left turns the body
        // about the world axis.
        q = Quat::Normalize(Quat::AngleAxis(w * dt * Mathf::Rad2Deg, body->angularVelocity / w) * q);
        moved = true;
      }
    }
    // A requested move replaces the integrated position and works for kinematic bodies too, which
    // skip the block above.
    if (body->_hasMovePosition) {
      p = body->_movePosition;
      moved = true;
    }
    if (body->_hasMoveRotation) {
      q = body->_moveRotation;
      moved = true;
    }
    // Forces and move targets last for one step. They are cleared for kinematic bodies as well, so
    // nothing piles up to burst out when the body becomes dynamic.
    body->_force = body->_acceleration = body->_torque = body->_angularAcceleration = Vector3(0.0f);
    body->_hasMovePosition = body->_hasMoveRotation = false;
    if (moved) t->SetPositionAndRotation(p, q);
  }
}

// Joints enabled or reconnected since the last step take their pose now, before the bodies
// move; every held body notes where it stands.
void PhysicsWorld::PrepareJoints() {
  for (FixedJoint* j : _joints) {
    Rigidbody* body = j->body();
    if (!body) {
      if (!j->_reportedNoBody)
        Debug::LogError("FixedJoint on '" + j->name() + "' has no Rigidbody on its object to hold; it does nothing");
      // Set so that the error is logged once per joint and not on every step.
      j->_reportedNoBody = true;
      continue;
    }
    // The second half catches a captured body that has since gone: both handles may then read null
    // and compare equal, and only the flag tells this from a joint fixed to the world.
    bool reconnected = j->connectedBody.Get() != j->_capturedBody.Get() || (j->_capturedToBody && !j->_capturedBody);
    if (!j->_captured || reconnected) j->Capture();
    // Hold works out velocity from the whole way travelled in the step, so it needs the pose from
    // before Integrate.
    j->_stepStartPosition = body->transform()->position();
    j->_stepStartRotation = body->transform()->rotation();
  }
}

void PhysicsWorld::HoldJoints(float dt) {
  // All marks are cleared before any joint is held. Hold can reach other joints by recursion, so
  // clearing as it goes could wipe a mark just set.
  for (Rigidbody* b : _bodies) b->_heldByJoint = false;
  for (FixedJoint* j : _joints) Hold(j, dt);
}

void PhysicsWorld::Hold(FixedJoint* j, float dt) {
  if (j->_heldStep == _step) return;
  j->_heldStep = _step;  // set first: a ring of joints ends here
  Rigidbody* body = j->body();
  if (!j->_captured || !body || body->isKinematic || body->_worldIndex < 0) return;
  Vector3 anchorPosition(0.0f);
  // Without a connected body the anchor stays at the world origin unrotated, so the stored
  // relative pose is used as a world pose.
  Quaternion anchorRotation = Quat::Identity();
  if (Rigidbody* anchor = j->_capturedBody.Get()) {
    // A connected body held by a joint of its own takes its pose first.
    for (FixedJoint* k : anchor->GetComponents<FixedJoint>())
      if (k->isActiveAndEnabled()) Hold(k, dt);
    anchorPosition = anchor->transform()->position();
    anchorRotation = anchor->transform()->rotation();
  }
  Vector3 p = anchorPosition + anchorRotation * j->_relativePosition;
  Quaternion q = Quat::Normalize(anchorRotation * j->_relativeRotation);
  // The body is placed, not pushed, so its velocity is derived from the move: 0.1 units in 0.02 s
  // gives 5 units per second. This needs a dt above zero.
  body->velocity = (p - j->_stepStartPosition) / dt;
  Quaternion turn = Quat::Normalize(q * Quat::Inverse(j->_stepStartRotation));
  // A quaternion and its negative describe the same rotation. Choosing the one with w not negative
  // gives the short way round, at most 180 degrees.
  if (turn.w < 0) turn = -turn;
  // Rounding can push w slightly above 1, where acos would return NaN.
  float angle = 2.0f * std::acos(std::min(turn.w, 1.0f));
  Vector3 axis = Vec::Normalize(Vector3(turn.x, turn.y, turn.z));
  body->angularVelocity = axis * (angle / dt);
  body->_heldByJoint = true;
  body->transform()->SetPositionAndRotation(p, q);
}

void PhysicsWorld::RestOnGround() {
  if (_bodies.empty()) return;
  constexpr float kNone = std::numeric_limits<float>::infinity();
  // One slot per body, addressed by its _worldIndex. Infinity marks a body for which no solid
  // collider has been found.
  _ground.assign(_bodies.size(), GroundContact{kNone, nullptr});
  for (Collider* c : _colliders) {
    if (c->isTrigger) continue;
    Rigidbody* body = c->attachedRigidbody();
    if (!body || body->isKinematic || body->_worldIndex < 0) continue;
    auto& contact = _ground[static_cast<std::size_t>(body->_worldIndex)];
    // The lowest point is taken from the world bounds. The collider that reaches lowest also
    // supplies the surface for friction.
    float low = c->WorldShape().bounds.min().y;
    if (low < contact.lowest) contact = {low, c->sharedMaterial.get()};
  }
  // Zero has to stay the first argument: std::max returns its first argument when the comparison
  // with NaN is false.
  auto friction = [](float f) { return std::max(0.0f, f); };  // NaN and negative: none
  float dt = Time::fixedDeltaTime();
  for (std::size_t i = 0; i < _bodies.size(); ++i) {
    Rigidbody* body = _bodies[i];
    body->_grounded = false;
    if (body->isKinematic || body->_heldByJoint) continue;
    Transform* t = body->transform();
    // A body without a solid collider rests on its own position.
    float low = _ground[i].lowest == kNone ? t->position().y : _ground[i].lowest;
    // The small tolerance keeps a resting body grounded when rounding leaves it a hair above the
    // plane.
    if (low > groundHeight + 1e-4f) continue;
    body->_grounded = true;
    if (low < groundHeight) t->SetPosition(t->position() + Vector3(0, groundHeight - low, 0));
    // Only downward speed is removed, so a body that has just been sent upwards can leave the
    // ground.
    if (body->velocity.y < 0) body->velocity.y = 0;
    // Sliding friction and rolling damping while resting: a body slower than what static
    // friction takes in one step stops, a faster one loses what dynamic friction takes.
    const PhysicsMaterial* surface = _ground[i].surface;
    float dynamicFriction = surface ? friction(surface->dynamicFriction) : groundFriction;
    float staticFriction = surface ? friction(surface->staticFriction) : groundFriction;
    Vector3 flat(body->velocity.x, 0, body->velocity.z);
    float speed = Vec::Magnitude(flat);
    float perStep = std::fabs(gravity.y) * dt;
    if (speed > 0) {
      // With gravity 9.81, dt 0.02 and both frictions 0.6, one step can take 0.118 of speed. A
      // body at 0.1 stops, while one at 1 keeps a factor of 0.882.
      float keep = speed <= staticFriction * perStep ? 0.0f : std::max(0.0f, speed - dynamicFriction * perStep) / speed;
      body->velocity.x *= keep;
      body->velocity.z *= keep;
    }
    // At a dt of 0.02 a resting body loses a tenth of its spin per step.
    body->angularVelocity *= std::max(0.0f, 1.0f - 5.0f * dt);
  }
}

void PhysicsWorld::FindPairs(std::vector<Pair>& out) {
  // Sweep and prune along the axis on which the colliders spread most.
  _entries.clear();
  Vector3 sum(0.0f), sumSq(0.0f);
  for (Collider* c : _colliders) {
    const Bounds& b = c->WorldShape().bounds;
    _entries.push_back({b.center - b.extents, b.center + b.extents, c});
    sum += b.center;
    sumSq += b.center * b.center;
  }
  // The sum of squared deviations from the mean, per axis. Centres at x 0 and 10 give 100 - 100 /
  // 2 = 50. The max avoids dividing by zero when there are no colliders.
  Vector3 spread = sumSq - sum * sum / std::max(1.0f, static_cast<float>(_entries.size()));
  int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : (spread.y >= spread.z ? 1 : 2);
  int u = (axis + 1) % 3, v = (axis + 2) % 3;
  std::sort(_entries.begin(), _entries.end(), [axis](const Entry& x, const Entry& y) { return x.min[axis] < y.min[axis]; });
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    const Entry& ei = _entries[i];
    Collider* A = ei.collider;
    // The stored shape is read directly because the loop above has already called WorldShape on
    // every collider.
    const shapes::Shape& sa = A->_shape;
    // Entries are sorted by where they start, so the first one that starts past the end of ei
    // rules out all later ones too.
    for (std::size_t j = i + 1; j < _entries.size() && _entries[j].min[axis] <= ei.max[axis]; ++j) {
      const Entry& ej = _entries[j];
      // The other two axes are compared on plain extents, before the costlier lookups of objects
      // and bodies.
      if (ej.min[u] > ei.max[u] || ej.max[u] < ei.min[u] || ej.min[v] > ei.max[v] || ej.max[v] < ei.min[v]) continue;
      Collider* B = ej.collider;
      const shapes::Shape& sb = B->_shape;
      if (A->gameObject() == B->gameObject()) continue;
      bool trigger = A->isTrigger || B->isTrigger;
      Rigidbody* ba = A->attachedRigidbody();
      Rigidbody* bb = B->attachedRigidbody();
      if (ba && ba == bb) continue;
      // A solid pair counts only if at least one side has a body that is not kinematic. Trigger
      // pairs are reported whatever their bodies are.
      if (!trigger && !((ba && !ba->isKinematic) || (bb && !bb->isKinematic))) continue;
      if (!shapes::Overlap(sa, sb)) continue;
      Pair p;
      p.trigger = trigger;
      // Ordering by id gives a pair the same key whichever collider the sweep met first. That
      // order changes as things move, and a changed key would look like an exit and a new enter.
      if (A->InstanceId() < B->InstanceId()) {
        p.lo = A->InstanceId(), p.hi = B->InstanceId(), p.a = A, p.b = B;
      } else {
        p.lo = B->InstanceId(), p.hi = A->InstanceId(), p.a = B, p.b = A;
      }
      out.push_back(std::move(p));
    }
  }
}

void PhysicsWorld::Deliver(const Event& e) {
  auto live = [&] {
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    return a && b && a->isActiveAndEnabled() && b->isActiveAndEnabled();
  };
  if (!live()) return;
  DeliverTo(e.a.Get(), e.b.Get(), e.kind);
  // Checked again because a handler called for the first side may have destroyed or disabled
  // either collider.
  if (!live()) return;
  DeliverTo(e.b.Get(), e.a.Get(), e.kind);
}

void PhysicsWorld::DeliverTo(Collider* self, Collider* other, EventKind kind) {
  // The receivers are gathered as weak handles before any is called, since a handler may add,
  // remove or destroy components while the loop runs.
  std::vector<Ref<Behaviour>> targets;
  auto collect = [&](GameObject* o) {
    for (const auto& c : o->components())
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
  };
  collect(self->gameObject());
  Rigidbody* selfBody = self->attachedRigidbody();
  // A body on another object hears of contacts of its colliders too. When it shares the collider's
  // object, a second collect would call each handler twice.
  if (selfBody && selfBody->gameObject() != self->gameObject()) collect(selfBody->gameObject());

  Collision collision;
  bool isCollision = kind == EventKind::CollisionEnter || kind == EventKind::CollisionExit;
  if (isCollision) {
    Rigidbody* otherBody = other->attachedRigidbody();
    collision.collider = other;
    collision.rigidbody = otherBody;
    collision.gameObject = other->gameObject();
    collision.transform = other->transform();
    // The velocity of the other side as seen from this one: other at 2 and self at 5 gives -3. A
    // side without a body counts as standing still.
    collision.relativeVelocity = (otherBody ? otherBody->velocity : Vector3(0.0f)) -
                                 (selfBody ? selfBody->velocity : Vector3(0.0f));
    // The point of the other collider nearest to this one's centre stands for the contact.
    collision.point = other->ClosestPoint(self->WorldShape().center);
  }
  Ref<Collider> otherRef(other);
  for (auto& ref : targets) {
    Behaviour* b = ref.Get();
    // Repeated for each receiver, because an earlier one may have destroyed this behaviour or the
    // other collider, or deactivated the object.
    if (!b || !otherRef || !b->gameObject()->activeInHierarchy()) continue;
    Guarded([&] {
      switch (kind) {
        case EventKind::TriggerEnter: b->OnTriggerEnter(other); break;
        case EventKind::TriggerStay: b->OnTriggerStay(other); break;
        case EventKind::TriggerExit: b->OnTriggerExit(other); break;
        case EventKind::CollisionEnter: b->OnCollisionEnter(collision); break;
        case EventKind::CollisionExit: b->OnCollisionExit(collision); break;
      }
    });
  }
}

// ---- queries ----

const std::vector<PhysicsWorld::Extent>& PhysicsWorld::FreshBounds() const {
  auto extent = [](const Bounds& b) { return Extent{b.center - b.extents, b.center + b.extents}; };
  std::uint64_t changes = Transform::changeCount();
  // Any moved transform, invalidated collider or change to the list refreshes every extent. Slot i
  // of _bounds must describe slot i of _colliders, which the queries index side by side.
  if (changes != _boundsChanges || Collider::_invalidations != _boundsInvalidations || _listVersion != _boundsList) {
    _bounds.resize(_colliders.size());
    if (_listVersion != _boundsList) {  // the mesh slots change only with the list
      _meshSlots.clear();
      for (std::size_t i = 0; i < _colliders.size(); ++i)
        if (dynamic_cast<const MeshCollider*>(_colliders[i])) _meshSlots.push_back(i);
    }
    for (std::size_t i = 0; i < _colliders.size(); ++i) _bounds[i] = extent(_colliders[i]->WorldShape().bounds);
    _boundsChanges = changes;
    _boundsInvalidations = Collider::_invalidations;
    _boundsList = _listVersion;
  } else {
    // Mesh colliders are asked for their shape on every query, so their extents do not hang on the
    // counters.
    for (std::size_t i : _meshSlots) _bounds[i] = extent(_colliders[i]->WorldShape().bounds);
  }
  return _bounds;
}

bool PhysicsWorld::Accepts(const Collider* c, int layerMask, QueryTriggerInteraction triggers) const {
  int layer = c->gameObject()->layer;
  // The range is checked before the shift, which is undefined for a negative or too large count.
  // Layer 3 passes when the mask contains 8.
  if (layer < 0 || layer >= LayerMask::kLayerCount || !(layerMask & (1 << layer))) return false;
  if (!c->isTrigger) return true;
  return triggers == QueryTriggerInteraction::Collide ||
         (triggers == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers) const {
  if (ray.IsDegenerate() || !(maxDistance >= 0)) return std::nullopt;
  const Collider* best = nullptr;
  shapes::RayHit bestHit;
  // Shrinks to the nearest hit so far, so that later colliders are rejected earlier. A hit at
  // exactly this distance still gets through, which the tie rule below relies on.
  float reach = maxDistance;
  RayProbe probe(ray);
  const auto& bounds = FreshBounds();
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    if (!probe.Reaches(bounds[i].min, bounds[i].max, reach)) continue;
    const Collider* c = _colliders[i];
    if (!Accepts(c, layerMask, triggers)) continue;
    auto hit = shapes::Raycast(c->WorldShape(), ray, reach);
    if (!hit) continue;
    // Equal distances go to the lower id, so the answer does not depend on slot order, which
    // Remove reshuffles.
    if (!best || hit->distance < bestHit.distance ||
        (hit->distance == bestHit.distance && c->InstanceId() < best->InstanceId())) {
      best = c;
      bestHit = *hit;
      reach = hit->distance;
    }
  }
  if (!best) return std::nullopt;
  RaycastHit out;
  out.collider = const_cast<Collider*>(best);
  out.rigidbody = best->attachedRigidbody();
  out.point = bestHit.point;
  out.normal = bestHit.normal;
  out.distance = bestHit.distance;
  return out;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) const {
  std::vector<RaycastHit> out;
  if (ray.IsDegenerate() || !(maxDistance >= 0)) return out;
  RayProbe probe(ray);
  const auto& bounds = FreshBounds();
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    const Collider* c = _colliders[i];
    // Unlike Raycast, the full distance applies to each collider, since farther hits are wanted
    // too.
    if (!probe.Reaches(bounds[i].min, bounds[i].max, maxDistance) || !Accepts(c, layerMask, triggers)) continue;
    if (auto hit = c->Raycast(ray, maxDistance)) out.push_back(std::move(*hit));
  }
  // Nearest first, with the id settling ties so that the order is repeatable.
  std::sort(out.begin(), out.end(), [](const RaycastHit& x, const RaycastHit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider.Get()->InstanceId() < y.collider.Get()->InstanceId();
  });
  return out;
}

// Runs from cheap to costly: extents, then layer and trigger filter, then the exact shape test.
// Colliders are visited in slot order, so both callers put them in order of id themselves. The
// visitor must not add or remove colliders, because the loop indexes _colliders and the cached
// extents together.
template <class Visit>
void PhysicsWorld::EachOverlapping(const shapes::Shape& volume, int layerMask, QueryTriggerInteraction triggers,
                                   Visit&& visit) const {
  const Vector3 vmin = volume.bounds.center - volume.bounds.extents, vmax = volume.bounds.center + volume.bounds.extents;
  const auto& bounds = FreshBounds();
  for (std::size_t i = 0; i < bounds.size(); ++i) {
    Collider* c = _colliders[i];
    const Extent& e = bounds[i];
    bool touches = e.min.x <= vmax.x && e.max.x >= vmin.x && e.min.y <= vmax.y && e.max.y >= vmin.y &&
                   e.min.z <= vmax.z && e.max.z >= vmin.z;
    if (touches && Accepts(c, layerMask, triggers) && shapes::Overlap(volume, c->WorldShape())) visit(c);
  }
}

std::vector<Collider*> PhysicsWorld::Overlap(const shapes::Shape& volume, int layerMask,
                                             QueryTriggerInteraction triggers) const {
  std::vector<Collider*> out;
  EachOverlapping(volume, layerMask, triggers, [&out](Collider* c) { out.push_back(c); });
  std::sort(out.begin(), out.end(), [](const Collider* x, const Collider* y) { return x->InstanceId() < y->InstanceId(); });
  return out;
}

std::size_t PhysicsWorld::OverlapInto(const shapes::Shape& volume, std::span<Collider*> results, int layerMask,
                                      QueryTriggerInteraction triggers) const {
  // The earliest-created colliders, kept sorted: each one found goes in at its place and the
  // last is dropped once the span is full.
  std::size_t count = 0;
  if (results.empty()) return 0;
  EachOverlapping(volume, layerMask, triggers, [&](Collider* c) {
    // Finds the place of c among the ids held so far. With room for two and ids 5 and 9 held, 7
    // goes to place 1 and pushes 9 out.
    std::size_t at = count;
    while (at > 0 && results[at - 1]->InstanceId() > c->InstanceId()) --at;
    // The span is full and c comes after everything in it.
    if (at == results.size()) return;
    // The slot that the shift fills: the first free one, or the last one when full, whose collider
    // is overwritten.
    const std::size_t end = count < results.size() ? count : results.size() - 1;
    for (std::size_t i = end; i > at; --i) results[i] = results[i - 1];
    results[at] = c;
    if (count < results.size()) ++count;
  });
  // The number of colliders written, which stays at the size of the span when more overlap.
  return count;
}

}  // namespace engine
