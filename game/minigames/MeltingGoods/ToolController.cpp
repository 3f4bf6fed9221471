/*
 * Turns pointer events into tool movement and heating. A drag moves an invisible target at once,
 * and the per-frame update eases the model after it, while press and release switch the heating
 * trigger and play the push animations. Both the handlers and the easing depend on the attached
 * flag, so the model stays at its resting place until input is live.
 */
#include "game/minigames/MeltingGoods/ToolController.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

using MiniGameSystem::Managers::VibrationManager;

// True picks the open and close animator, false the push and release one; a missing visual or
// animator is skipped.
void ToolController::SetTrigger(bool openClose, const char* trigger) {
  if (!_toolVisual) return;
  auto& animator = openClose ? _toolVisual->_openCloseAnimator : _toolVisual->_pushReleaseAnimator;
  if (animator) animator->SetTrigger(trigger);
}

void ToolController::Control_Enabled() {
  SetTrigger(true, "Open");
  // Enabling happens again for each good, and a second subscription would apply every drag twice.
  // The flag is never cleared, so the attachment is scheduled once in the tool's life.
  if (!_attachScheduled) {
    _attachScheduled = true;
    engine::Ref<ToolController> self(this);
    engine::Tween::DelayedCall(gameObject(), AttachDelay, [self] {
      if (!self || self->_attached || !self->_inputHandler) return;
      self->_attached = true;
      self->_inputHandler->OnSelect.Subscribe<&ToolController::OnSelect>(self.Get());
      self->_inputHandler->OnRelease.Subscribe<&ToolController::OnRelease>(self.Get());
      self->_inputHandler->OnDrag.Subscribe<&ToolController::OnDrag>(self.Get());
    });
  }
  if (_toolRotator) _toolRotator->Activate();
}

void ToolController::Control_Disabled() {
  if (_attached && _inputHandler) {
    _inputHandler->OnSelect.Unsubscribe<&ToolController::OnSelect>(this);
    _inputHandler->OnRelease.Unsubscribe<&ToolController::OnRelease>(this);
    _inputHandler->OnDrag.Unsubscribe<&ToolController::OnDrag>(this);
  }
  _attached = false;
  if (_toolRotator) _toolRotator->Deactivate();
  SetTrigger(true, "Close");
}

void ToolController::OnSelect(const PointerData&) {
  // An ignored press leaves _selected false, so its release is ignored too. After a press at 0 s,
  // one at 0.3 s does nothing and does not extend the lock, which ends at 0.4 s.
  if (_selectionFuncIsBusy) return;
  _selected = true;
  _selectionFuncIsBusy = true;
  engine::Ref<ToolController> self(this);
  engine::Tween::DelayedCall(gameObject(), BusySeconds, [self] {
    if (self) self->_selectionFuncIsBusy = false;
  });
  if (_toolTrigger) _toolTrigger->SetActive(true);
  SetTrigger(false, "Push");
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
}

void ToolController::OnDrag(const PointerData& data) {
  if (!_movementTargetTransform) return;
  _targetPos = _movementTargetTransform->localPosition();
  // A drag of 10 px moves the target 0.5 units; from 0.8 that gives 1.3, clamped to 1. The excess
  // is dropped, so dragging back moves the target at once.
  _targetPos.x = engine::Mathf::Clamp(_targetPos.x + data.delta.x * _stepSize, _xMin, _xMax);
  _targetPos.y = engine::Mathf::Clamp(_targetPos.y + data.delta.y * _stepSize, _yMin, _yMax);
  _targetPos.z = 0;
  _movementTargetTransform->SetLocalPosition(_targetPos);
}

void ToolController::OnRelease(const PointerData&) {
  if (!_selected) return;
  _selected = false;
  if (_toolTrigger) _toolTrigger->SetActive(false);
  SetTrigger(false, "Release");
  VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
}

void ToolController::Update() {
  if (!_attached || !_objectTransform || !_movementTargetTransform) return;
  // At 60 frames a second this closes about 8% of the gap per frame. The clamp keeps a frame
  // longer than 0.2 s from overshooting.
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * _controlLerpSensitivity);
  _objectTransform->SetPosition(engine::Vec::Lerp(_objectTransform->position(), _movementTargetTransform->position(), t));
}

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
