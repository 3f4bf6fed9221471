/*
 * Grows, turns, raises and sends off the shoe. PreInit hides it, OpenObject grows it and enables
 * dragging, and Dispose ends dragging and lifts it before ThrowToCustomer or TakeShoe removes it.
 * Drag events only store their deltas; FixedUpdate turns them into torque, so the physics body is
 * pushed in step with the simulation.
 */
#include "game/minigames/SerialNumber/SerialNumberObjectBehaviour.h"

#include <cmath>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

using MiniGameSystem::Managers::VibrationManager;

void SerialNumberObjectBehaviour::PreInit(const std::string& serial) {
  if (_serialNumber) _serialNumber->text = serial;
  // The scale must be read before it is zeroed, since OpenObject grows back to it. A second
  // PreInit before opening would record zero and the shoe would stay invisible.
  _initScale = transform()->localScale();
  transform()->SetLocalScale(engine::Vectors::Zero);
}

void SerialNumberObjectBehaviour::SetJointsKinematic(bool kinematic) {
  for (const auto& body : _joints)
    if (body) body->isKinematic = kinematic;
}

void SerialNumberObjectBehaviour::OpenObject(std::function<void()> onOpened) {
  engine::Ref<SerialNumberObjectBehaviour> self(this);
  engine::Tween::Scale(gameObject(), _initScale, OpenSeconds).SetEase(engine::Ease::OutBack).SetOnComplete([self, onOpened = std::move(onOpened)] {
    if (!self) return;
    // The loose parts are released only at full size, together with the drags, and before the
    // caller's callback runs.
    self->SetJointsKinematic(false);
    self->_isEnabled = true;
    if (onOpened) onOpened();
  });
}

void SerialNumberObjectBehaviour::OnPointerDown(const engine::PointerEventData&) {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
}

void SerialNumberObjectBehaviour::OnDrag(const engine::PointerEventData& data) {
  if (!_isEnabled) return;
  _isDragging = true;
  _deltaX = data.delta.x;
  _deltaY = data.delta.y;
  // OnDragged is raised once in the object's life, whatever number of drags follow.
  if (!_isTutorialEnded) {
    _isTutorialEnded = true;
    OnDragged.Raise();
  }
}

void SerialNumberObjectBehaviour::OnEndDrag(const engine::PointerEventData&) {
  _isDragging = false;
  if (_rigidbody) _rigidbody->angularVelocity = engine::Vector3(0.0f);
}

// Torque needs a delta of at least 2 pixels on one axis that differs from the last one used. A
// drag of (5, 0) turns the shoe on one step; if no new event comes, the next step sees (5, 0)
// again, treats it as stale and stops the spin. A drag of (1, 1) counts as rest.
void SerialNumberObjectBehaviour::FixedUpdate() {
  const bool rests = std::abs(_deltaX) < FreshDragPixels && std::abs(_deltaY) < FreshDragPixels;
  const bool stale = _deltaX == _lastDeltaX && _deltaY == _lastDeltaY;
  if (rests || stale) _isDragging = false;
  if (!_rigidbody) return;
  if (!_isDragging) {
    _rigidbody->angularVelocity = engine::Vector3(0.0f);
    return;
  }
  _lastDeltaX = _deltaX;
  _lastDeltaY = _deltaY;
  const float step = engine::Time::fixedDeltaTime();
  // Sideways drags turn the shoe about the vertical axis and vertical drags about the horizontal
  // one. With a step of 0.02 s and a speed of 1200, 5 pixels give a torque of 120.
  _rigidbody->AddTorque(engine::Vectors::Down * _deltaX * _rotateSpeed * step);
  _rigidbody->AddTorque(engine::Vectors::Right * _deltaY * _rotateSpeed * step);
}

void SerialNumberObjectBehaviour::ThrowToCustomer() {
  SetJointsKinematic(true);
  if (!_rigidbody) return;
  _rigidbody->useGravity = true;
  const engine::Vector3 to = _targetTransform ? _targetTransform->position() : transform()->position();
  // The direction is normalized, so the launch speed is _forceAmount however far away the target
  // is.
  _rigidbody->AddForce(engine::Vec::Normalize(to - transform()->position()) * _forceAmount, engine::ForceMode::VelocityChange);
}

void SerialNumberObjectBehaviour::TakeShoe() {
  SetJointsKinematic(true);
  engine::Tween::MoveZ(gameObject(), transform()->position().z - TakeDistance, TakeSeconds);
}

void SerialNumberObjectBehaviour::Dispose(std::function<void()> onRised) {
  // Later drag events are refused, and the next FixedUpdate clears any spin left over.
  _isEnabled = false;
  _isDragging = false;
  engine::Tween::MoveY(gameObject(), RiseY, RiseSeconds).SetOnComplete([onRised = std::move(onRised)] {
    if (onRised) onRised();
  });
}

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
