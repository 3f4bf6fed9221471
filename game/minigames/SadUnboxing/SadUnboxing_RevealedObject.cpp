/*
 * Splits the turning in two: drags only move the wanted angles, and Update eases the transform
 * towards them.
 */
#include "game/minigames/SadUnboxing/SadUnboxing_RevealedObject.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace MiniGames::SadUnboxing {

void SadUnboxing_RevealedObject::ActivateController() {
  if (_input) {
    _input->gameObject()->SetActive(true);
    _inputEvents.DisconnectAll();
    _inputEvents += _input->OnDragging.Subscribe<&SadUnboxing_RevealedObject::OnDrag>(this);
    _inputEvents += _input->OnSelected.Subscribe<&SadUnboxing_RevealedObject::OnSelect>(this);
    _inputEvents += _input->OnRelease.Subscribe<&SadUnboxing_RevealedObject::OnRelease>(this);
  }
  // Starting from the present angles keeps the item from jumping when control begins.
  _targetRotation = transform()->eulerAngles();
  _inputEnabled = true;
}

void SadUnboxing_RevealedObject::OnDrag(const engine::Vector2& delta) {
  _targetRotation += engine::Vector3(0, -delta.x * _deltaToEulerValue, delta.y * _deltaToEulerValue);
}

void SadUnboxing_RevealedObject::Update() {
  if (!_inputEnabled) return;
  // The clamp stops a long frame from overshooting: with _lerpValue 10, a 0.2 s frame gives 2, cut
  // to 1, which lands on the target.
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * _lerpValue);
  transform()->SetRotation(engine::Quat::Lerp(transform()->rotation(), engine::Quat::Euler(_targetRotation), t));
}

}  // namespace MiniGames::SadUnboxing
