/*
 * Collects pushes and requested moves for a body that the physics world advances. Lasting forces
 * pile up in private sums and moves wait behind flags, both for the world's fixed step, while
 * impulses change the velocity at once. Enabling registers the body with the world and disabling
 * removes it.
 */
#include "platform/engine/Rigidbody.h"

#include <algorithm>

#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/Transform.h"

namespace engine {

Rigidbody::Rigidbody() { SetFrameCallbacks(CallbackNone); }

Rigidbody::~Rigidbody() {
  // A non-negative index marks a body still registered. IfExists is used so that teardown doesn't
  // make a new world.
  if (_worldIndex >= 0)
    if (auto* world = PhysicsWorld::IfExists()) world->Remove(this);
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().Add(this); }

void Rigidbody::OnDisable() {
  if (auto* world = PhysicsWorld::IfExists()) world->Remove(this);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  // A NaN or infinite value is dropped here because once added to the velocity or a sum it would
  // spoil every later result.
  if (isKinematic || !Vec::IsFinite(force)) return;
  float m = std::max(mass, 1e-7f);
  switch (mode) {
    case ForceMode::Force: _force += force; break;
    case ForceMode::Acceleration: _acceleration += force; break;
    // An impulse of 10 on mass 2 adds 5 to the velocity; the floor on m keeps a zero mass from
    // dividing by zero.
    case ForceMode::Impulse: velocity += force / m; break;
    case ForceMode::VelocityChange: velocity += force; break;
  }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  if (isKinematic || !Vec::IsFinite(torque)) return;
  // Unit inertia per unit of mass.
  float m = std::max(mass, 1e-7f);
  switch (mode) {
    case ForceMode::Force: _torque += torque; break;
    case ForceMode::Acceleration: _angularAcceleration += torque; break;
    case ForceMode::Impulse: angularVelocity += torque / m; break;
    case ForceMode::VelocityChange: angularVelocity += torque; break;
  }
}

void Rigidbody::AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                                  float upwardsModifier, ForceMode mode) {
  Vector3 centre = explosionPosition - Vectors::Up * upwardsModifier;
  Vector3 d = position() - centre;
  float dist = Vec::Magnitude(d);
  if (explosionRadius > 0 && dist > explosionRadius) return;
  // Force 100, radius 10 and distance 4 give a falloff of 0.6 and a push of 60. The distance is
  // measured from the lowered centre, so upwardsModifier affects strength as well as direction.
  float falloff = explosionRadius > 0 ? 1.0f - dist / explosionRadius : 1.0f;
  Vector3 dir = dist > 1e-5f ? d / dist : Vectors::Up;
  AddForce(dir * (explosionForce * falloff), mode);
}

Vector3 Rigidbody::position() const { return transform()->position(); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }

// Only stored here; a second call before the step replaces the first.
void Rigidbody::MovePosition(const Vector3& p) {
  _movePosition = p;
  _hasMovePosition = true;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  _moveRotation = Quat::Normalize(q);
  _hasMoveRotation = true;
}

}  // namespace engine
