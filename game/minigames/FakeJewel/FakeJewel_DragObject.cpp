/*
 * Works by targets: the pointer handlers set where the part should be and how it should be turned,
 * and Update eases it there. Init has to run first, since it records the rest pose that a refused
 * drop returns to and turns enableInput on. An accepted drop turns enableInput off, which passes
 * the position from Update to a tween.
 */
#include "game/minigames/FakeJewel/FakeJewel_DragObject.h"

#include "game/framework/input/InputPositionUtil.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeJewel/FakeJewel_Minigame.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeJewel {

using MiniGameSystem::Managers::VibrationManager;

void FakeJewel_DragObject::Init() {
  _initialPosition = _targetMovementPosition = transform()->position();
  _initialRotation = _targetRotation = transform()->localEulerAngles();
  enableInput = true;
  // Relative to the rest pose: a part resting at x = 10 degrees is held at -35.
  _selectRotation = _initialRotation - engine::Vector3(SelectTilt, 0, 0);
}

void FakeJewel_DragObject::ShowGhost(bool shown) {
  if (_place && _place->_ghost) _place->_ghost->SetActive(shown);
}

void FakeJewel_DragObject::ComputeDragPoint(const engine::Vector2& screenPoint) {
  auto* game = FakeJewel_Minigame::Instance();
  const auto point =
      MiniGameSystem::Input::InputPositionUtil::ScreenToWorldPositionZ(screenPoint, game ? game->MiniGameCamera() : nullptr, _targetZ);
  // With no point on the plane, the previous target stays in force.
  if (!point) return;
  _calculatedPosition = *point;
  _calculatedPosition.x = engine::Mathf::Clamp(_calculatedPosition.x, _leftClamp, _rightClamp);
  _calculatedPosition.y = engine::Mathf::Clamp(_calculatedPosition.y, _downClamp, _upClamp);
  _targetMovementPosition = _calculatedPosition;
}

void FakeJewel_DragObject::OnObjectSelected(const PointerData& data) {
  if (!enableInput) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  ShowGhost(true);
  _targetRotation = _selectRotation;
  ComputeDragPoint(data.position);
}

void FakeJewel_DragObject::OnObjectDragged(const PointerData& data) {
  if (enableInput) ComputeDragPoint(data.position);
}

void FakeJewel_DragObject::OnObjectReleased(const PointerData&) {
  if (!enableInput) return;
  ShowGhost(false);
  // The distance comes from the last Update and the part's eased position, not from the finger, so
  // a quick flick can be refused while the part still lags behind. The comparison is strict, so
  // the default limit of 0 accepts nothing.
  if (_distanceToPlace < _distanceToAccept && _place && _place->correctTransform) {
    enableInput = false;
    // Reparenting keeps the world pose, so the tween to local 0 starts where the part was let go.
    transform()->SetParent(_place->correctTransform.Get(), true);
    _targetRotation = engine::Vector3(0.0f);
    engine::Ref<FakeJewel_DragObject> self(this);
    engine::Tween::MoveLocal(gameObject(), engine::Vector3(0.0f), SettleSeconds).SetOnComplete([self] {
      VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
      if (self) self->PlacedCorrectly.Raise();
    });
    return;
  }
  VibrationManager::TransientVibration(RefusalIntensity, RefusalSharpness);
  _targetMovementPosition = _initialPosition;
  _targetRotation = _initialRotation;
}

void FakeJewel_DragObject::Update() {
  const float dt = engine::Time::deltaTime();
  // Skipped once the part is accepted, or the smoothing would pull against the settling tween.
  if (enableInput)
    transform()->SetPosition(engine::Vec::SmoothDamp(transform()->position(), _targetMovementPosition, velocity, _smoothDampTime, dt));
  // Still runs after acceptance, to turn the part to zero under its new parent. At 60 frames a
  // second each step covers 10/60, a sixth of the remaining angle.
  transform()->SetLocalRotation(
      engine::Quat::Slerp(transform()->localRotation(), engine::Quat::Euler(_targetRotation), RotationFactor * dt));
  if (_place) _distanceToPlace = engine::Vec::Distance(transform()->position(), _place->transform()->position());
}

}  // namespace MiniGames::FakeJewel
