#pragma once
// Holds the dynamic body of its object at a fixed pose relative to a connected body, or to
// the world when there is none: at each fixed step, after the bodies have moved, the held body
// is put at that pose and takes the velocity of its move, so it does not fall. The pose is
// taken when the joint is enabled and again when the connected body changes (a connected body
// that is destroyed leaves the body held where it is). Disabled or destroyed, it lets go. A
// kinematic body is not held: its transform moves it.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Rigidbody;

class FixedJoint : public Behaviour {
 public:
  FixedJoint();
  ~FixedJoint() override;

  Ref<Rigidbody> connectedBody;  // none: the world

  // The body on this object that the joint holds; null when there is none.
  Rigidbody* body() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  // Takes the current pose relative to the connected body; false without a body to hold.
  bool Capture();

  bool _captured = false;
  bool _capturedToBody = false;
  Ref<Rigidbody> _capturedBody;
  Vector3 _relativePosition{0.0f};
  Quaternion _relativeRotation{1, 0, 0, 0};
  bool _reportedNoBody = false;
  // Fixed-step scratch: where the held body stood when the step began.
  Vector3 _stepStartPosition{0.0f};
  Quaternion _stepStartRotation{1, 0, 0, 0};
  std::uint64_t _heldStep = 0;
};

}  // namespace engine
