/*
 * Splits pointer input into two parts: press and release switch the sensing object, while drags
 * move a target position that Update makes the model chase frame by frame. Events arrive only
 * between Control_Enabled and Control_Disabled, and SetInputHandler has to come before
 * Control_Enabled, which otherwise does nothing. Switching the sensing object is what makes the
 * lights react, through the callbacks of its DetectorTrigger.
 */
#include "game/minigames/Proposal/Detector.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/Proposal/DetectorTrigger.h"
#include "game/minigames/Proposal/DetectorVisual.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

using MiniGameSystem::Managers::VibrationManager;

void Detector::SetSensing(bool on) {
  if (!_detectorTrigger) return;
  if (on) _detectorTrigger->transform()->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  _detectorTrigger->gameObject()->SetActive(on);
}

void Detector::Model_Show() {
  if (_objectTransform) _objectTransform->gameObject()->SetActive(true);
  if (_openCloseAnimator) _openCloseAnimator->SetTrigger("Open");
}

void Detector::Control_Enabled() {
  // The flag keeps the three handlers from being subscribed twice, which would apply each drag
  // twice.
  if (_controlEnabled || !_inputHandler) return;
  _controlEnabled = true;
  _inputHandler->OnSelect.Subscribe<&Detector::OnSelect>(this);
  _inputHandler->OnRelease.Subscribe<&Detector::OnRelease>(this);
  _inputHandler->OnDrag.Subscribe<&Detector::OnDrag>(this);
}

void Detector::Control_Disabled() {
  if (_controlEnabled && _inputHandler) {
    _inputHandler->OnSelect.Unsubscribe<&Detector::OnSelect>(this);
    _inputHandler->OnRelease.Unsubscribe<&Detector::OnRelease>(this);
    _inputHandler->OnDrag.Unsubscribe<&Detector::OnDrag>(this);
  }
  _controlEnabled = false;
  _usingActive = false;
  if (_selectionAnimator) _selectionAnimator->SetTrigger("Idle");
}

void Detector::OnReset() {
  if (_detectorVisual) {
    _detectorVisual->_timeIndicatorIsOn = false;
    _detectorVisual->ResetComplete();
  }
  // A detector that is not sensing stays off. One that is held goes off and on, so a fresh enter
  // can start the next count without the finger being lifted.
  if (_detectorTrigger && _detectorTrigger->gameObject()->activeSelf()) {
    SetSensing(false);
    SetSensing(true);
  }
}

void Detector::OnSelect(const PointerData&) {
  if (_selectionFuncIsBusy) return;
  _selectionFuncIsBusy = true;
  engine::Ref<Detector> self(this);
  engine::Tween::DelayedCall(gameObject(), BusySeconds, [self] {
    if (self) self->_selectionFuncIsBusy = false;
  });
  _usingActive = true;
  if (_selectionAnimator) _selectionAnimator->SetTrigger("Turn");
  SetSensing(true);
  _selected = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
}

void Detector::OnDrag(const PointerData& data) {
  if (!_movementTargetTransform) return;
  _targetPos = _movementTargetTransform->localPosition();
  // With the default step of 0.05 a 12-pixel drag adds 0.6; from 0.7 that makes 1.3, held at the
  // default bound of 1.
  _targetPos.x = engine::Mathf::Clamp(_targetPos.x + data.delta.x * _stepSize, _xMin, _xMax);
  _targetPos.z = engine::Mathf::Clamp(_targetPos.z + data.delta.y * _stepSize, _zMin, _zMax);
  _targetPos.y = 0;
  _movementTargetTransform->SetLocalPosition(_targetPos);
}

void Detector::OnRelease(const PointerData&) {
  // A press dropped by the busy check leaves _selected false, so its release ends here without a
  // haptic.
  if (!_selected) return;
  _usingActive = false;
  _selected = false;
  if (_selectionAnimator) _selectionAnimator->SetTrigger("Idle");
  if (_detectorVisual) _detectorVisual->_timeIndicatorIsOn = false;
  SetSensing(false);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
}

void Detector::Update() {
  if (!_controlEnabled || !_objectTransform || !_movementTargetTransform) return;
  // At the default 5, a 0.02 s frame covers a tenth of the remaining distance; the clamp makes
  // frames of 0.2 s or more land on the target instead of passing it.
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * _controlLerpSensitivity);
  _objectTransform->SetPosition(engine::Vec::Lerp(_objectTransform->position(), _movementTargetTransform->position(), t));
}

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
