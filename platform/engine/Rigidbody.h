#pragma once
// A body moved by the physics world at fixed steps: gravity, velocity, forces and a ground
// plane (see Physics). Not a solver: bodies do not push each other; they only come to rest on
// the ground plane. A kinematic body is moved by its transform and only takes part in contacts.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// How the body would be tested against fast motion; kept as state.
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

enum RigidbodyConstraints : std::uint8_t {
  ConstraintsNone = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};

class Rigidbody : public Behaviour {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1.0f;          // taken as at least 1e-7
  float drag = 0.0f;          // per second, linear
  float angularDrag = 0.05f;  // per second
  bool useGravity = true;
  bool isKinematic = false;
  std::uint8_t constraints = ConstraintsNone;
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
  float maxAngularVelocity = 7.0f;  // radians per second
  Vector3 velocity{0.0f};
  Vector3 angularVelocity{0.0f};  // world axis, radians per second

  // Force and Acceleration act over the next fixed step; Impulse and VelocityChange change
  // the velocity at once. Ignored by a kinematic body.
  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  // A push away from the centre (shifted down by upwardsModifier), falling off linearly to
  // nothing at the radius; radius 0 means no fall-off. A body at the centre is pushed up.
  void AddExplosionForce(float explosionForce, const Vector3& explosionPosition, float explosionRadius,
                         float upwardsModifier = 0.0f, ForceMode mode = ForceMode::Force);

  Vector3 position() const;
  Quaternion rotation() const;
  // Placed at the next fixed step.
  void MovePosition(const Vector3& p);
  void MoveRotation(const Quaternion& q);
  // True while a dynamic body rests on the ground plane.
  bool isGrounded() const { return _grounded; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  Vector3 _force{0.0f}, _acceleration{0.0f}, _torque{0.0f}, _angularAcceleration{0.0f};
  bool _hasMovePosition = false, _hasMoveRotation = false, _grounded = false, _heldByJoint = false;
  Vector3 _movePosition{0.0f};
  Quaternion _moveRotation{1, 0, 0, 0};
  int _worldIndex = -1;
};

}  // namespace engine
