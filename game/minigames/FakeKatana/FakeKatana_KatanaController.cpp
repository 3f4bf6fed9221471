/*
 * Moves one katana by letting input events set targets and easing towards them in Update. Update
 * does nothing while disableInput is true. A release sets that flag, so the katana stays where it
 * was lifted during the strike; AnimEnd clears it when the clip ends and the katana glides back to
 * rest, unless Lock has been called.
 */
#include "game/minigames/FakeKatana/FakeKatana_KatanaController.h"

#include <algorithm>
#include <cmath>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Time.h"

namespace MiniGames::FakeKatana {

using MiniGameSystem::Managers::VibrationManager;

// Runs when the katana becomes the current one. Old connections go first so that a second call
// does not deliver each event twice, and the present pose is stored as the rest pose.
void FakeKatana_KatanaController::Init() {
  _connections.DisconnectAll();
  if (_input) {
    _connections += _input->OnDragging.Subscribe<&FakeKatana_KatanaController::OnDrag>(this);
    _connections += _input->OnSelected.Subscribe<&FakeKatana_KatanaController::OnSelect>(this);
    _connections += _input->OnRelease.Subscribe<&FakeKatana_KatanaController::OnRelease>(this);
  }
  _initialPos = _targetPos = transform()->localPosition();
  if (_camRotator) {
    _camInitialPos = _camTargetPos = _camRotator->localPosition();
    _camTargetRot = _camRotator->localEulerAngles();
  }
  if (_rotationObject) _initialRotation = _targetRot = _rotationObject->localEulerAngles();
  if (_animEventDetector) _connections += _animEventDetector->AnimEventOccuredNonParam.Subscribe<&FakeKatana_KatanaController::AnimEnd>(this);
}

void FakeKatana_KatanaController::OnSelect() {
  if (Ignores()) return;
  _camTargetPos = _camInitialPos + engine::Vector3(0, 0, 1) * _cameraBackValue;
}

void FakeKatana_KatanaController::OnDrag(const engine::Vector2& ratio, SwipeMode) {
  if (Ignores()) return;
  const float m = (_leftPos + _rightPos) / 2;
  const float r = ratio.x;
  _targetPos = engine::Vector3(m + r * std::fabs(_rightPos - m), ratio.y * _upPos, _initialPos.z + _holdZ);
  _ratioX = r;
  Rotate();
}

void FakeKatana_KatanaController::Rotate() {
  // At ratio 0.5 with clamps -30 to 30 and 25 to -25, the yaw is 0.5 * 60 / 2 = 15 and the roll is
  // -0.5 * 50 / 2 = -12.5.
  _targetRot.y = (_rotationClampL + _rotationClampR) / 2 + _ratioX * std::fabs(_rotationClampL - _rotationClampR) / 2;
  _targetRot.z = (_rotationClampD + _rotationClampU) / 2 - _ratioX * std::fabs(_rotationClampD - _rotationClampU) / 2;
  if (_camRotClamp != 0) _camTargetRot.y = _ratioX * std::fabs(_camRotClamp) - CameraYawOffset;
}

void FakeKatana_KatanaController::OnRelease() {
  if (Ignores()) return;
  _targetPos = _initialPos;
  _targetRot = _initialRotation;
  _camTargetRot = engine::Vector3(0.0f);
  _camTargetPos = _camInitialPos;
  disableInput = true;
  const char* strike = isReal ? "SliceReal" : "SliceFake";
  if (_animation) {
    _animation->ResetTrigger(strike);
    _animation->SetTrigger(strike);
  }
  SliceHappened.Raise();
  firstKill = true;
}

void FakeKatana_KatanaController::AnimEnd() {
  if (!_answered) disableInput = false;
  // The entry clip also ends here, but firstKill is still false then, so a fake katana keeps its
  // one strike.
  if (firstKill && !isReal) disableDrag = true;
  VibrationManager::StopContinuousHaptic();
  VibrationManager::StopAllHaptics();
}

void FakeKatana_KatanaController::Exit() {
  if (_animation) _animation->SetTrigger("Exit");
}

void FakeKatana_KatanaController::Lock() {
  _answered = true;
  disableInput = true;
}

void FakeKatana_KatanaController::Update() {
  if (disableInput) return;
  const float dt = engine::Time::deltaTime();
  _finalPosition = engine::Vec::SmoothDamp(transform()->localPosition(), _targetPos, velocity, _smoothDampTime, dt);
  transform()->SetLocalPosition(_finalPosition);
  if (_camRotator) {
    // At 60 frames a second each frame closes 0.0125 of the remaining gap; the clamp keeps a long
    // frame from overshooting.
    _camRotator->SetLocalPosition(glm::mix(_camRotator->localPosition(), _camTargetPos, std::clamp(dt * CameraFollowRate, 0.0f, 1.0f)));
    _camRotator->SetLocalRotation(
        engine::Quat::Slerp(_camRotator->localRotation(), engine::Quat::Euler(_camTargetRot), std::min(dt * CameraTurnRate, 1.0f)));
  }
  if (_rotationObject) _rotationObject->SetLocalEulerAngles(_targetRot);
}

}  // namespace MiniGames::FakeKatana
