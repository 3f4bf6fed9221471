/*
 * Ties the joint to the physics world for as long as it is enabled, and records the held body's
 * pose in the frame of the connected body. Enabling takes the pose first and registers second, so
 * the world meets a joint whose pose is already fresh. Disabling and destruction both ask an
 * existing world to remove it.
 */
#include "platform/engine/FixedJoint.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/Rigidbody.h"

namespace engine {

FixedJoint::FixedJoint() { SetFrameCallbacks(CallbackNone); }

FixedJoint::~FixedJoint() {
  if (auto* world = PhysicsWorld::IfExists()) world->Remove(this);
}

Rigidbody* FixedJoint::body() const { return GetComponent<Rigidbody>(); }

void FixedJoint::OnEnable() {
  _captured = false;
  Capture();
  PhysicsWorld::Current().Add(this);
}

void FixedJoint::OnDisable() {
  if (auto* world = PhysicsWorld::IfExists()) world->Remove(this);
}

bool FixedJoint::Capture() {
  Rigidbody* held = body();
  if (!held) return false;
  Transform* t = held->transform();
  Rigidbody* anchor = connectedBody.Get();
  Vector3 anchorPosition(0.0f);
  Quaternion anchorRotation = Quat::Identity();
  if (anchor) {
    anchorPosition = anchor->transform()->position();
    anchorRotation = anchor->transform()->rotation();
  }
  // With the anchor unrotated at (2,0,0) and the held body at (5,1,0), the stored offset is
  // (3,1,0). Without an anchor, the zero origin and identity rotation make it the world pose.
  Quaternion inverse = Quat::Inverse(anchorRotation);
  _relativePosition = inverse * (t->position() - anchorPosition);
  _relativeRotation = Quat::Normalize(inverse * t->rotation());
  _capturedBody = anchor;
  // Kept beside the Ref because a Ref to a destroyed body tests false, which alone would look like
  // a joint to the world.
  _capturedToBody = anchor != nullptr;
  _captured = true;
  return true;
}

}  // namespace engine
