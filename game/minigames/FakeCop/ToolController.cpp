/*
 * Turns pointer input into tool movement, hand animation and haptics. Init fetches the input
 * handler that Control_Enabled needs, so it has to run first. Drags shift a target transform at
 * once, while the tool itself eases toward that target on OnUpdate and so trails behind it. The
 * listeners live in _controls, which makes dropping them the whole of switching control off.
 */
#include "game/minigames/FakeCop/ToolController.h"

#include <algorithm>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeCop/Controller.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeCop_Minigame::FakeCopScripts {

using MiniGameSystem::Managers::VibrationManager;

// With the default step of 0.005, a drag delta of 40 shifts the target by 0.2; from x = 0.9 the
// sum 1.1 is clamped to 1. The limits are in the target's local space, and z is taken from
// _targetPos on each call.
void ToolMovement::MoveTargetDirect(const MiniGameSystem::Input::PointerData& data) {
  if (!_movementTargetTransform) return;
  const engine::Vector3 at = _movementTargetTransform->localPosition();
  _movementTargetTransform->SetLocalPosition({std::clamp(at.x + data.delta.x * _stepSize, _xMin, _xMax),
                                              std::clamp(at.y + data.delta.y * _stepSize, _yMin, _yMax), _targetPos.z});
}

void ToolMovement::MoveObjectWithLerp() {
  if (!_objectTransform || !_movementTargetTransform) return;
  // A frame of 0.02 s at sensitivity 3 gives t = 0.06, so 6% of the gap is closed. The upper clamp
  // keeps a long frame (0.5 s would give 1.5) from overshooting.
  const float t = std::clamp(engine::Time::deltaTime() * _controlLerpSensitivity, 0.0f, 1.0f);
  _objectTransform->SetPosition(engine::Vec::Lerp(_objectTransform->position(), _movementTargetTransform->position(), t));
}

void ToolVisual::OnSelected() {
  if (_handAnimator) _handAnimator->SetTrigger("Select");
}

void ToolVisual::OnReleased() {
  if (_handAnimator) _handAnimator->SetTrigger("Release");
}

void ToolVisual::Model_StartAnim() {
  if (!_modelParent || !_modelParentOnControlPos) return;
  engine::Tween::MoveLocal(_modelParent.Get(), _modelParentOnControlPos->localPosition(), _startTweenDuration).SetEase(engine::Ease::OutBack);
  engine::Tween::Rotate(_modelParent.Get(), _modelParentOnControlPos->eulerAngles(), _startTweenDuration).SetEase(engine::Ease::OutBack);
}

void ToolVisual::Model_FinishAnim() {
  if (!_modelParent) return;
  engine::Tween::Scale(_modelParent.Get(), engine::Vectors::Zero, _finishTweenDuration).SetEase(engine::Ease::InBack);
}

void ToolController::Init() {
  if (auto* controller = Controller::Instance.Get()) _inputHandler = controller->InputHandler();
}

void ToolController::Control_Enabled() {
  auto* input = _inputHandler.Get();
  if (!input) return;
  // Dropping the old connections first lets a repeated call end with one set of listeners, not
  // two.
  _controls.DisconnectAll();
  _controls += input->OnSelect.Subscribe<&ToolController::OnSelected>(this);
  _controls += input->OnRelease.Subscribe<&ToolController::OnReleased>(this);
  if (_toolMovement) {
    _controls += input->OnDrag.Subscribe<&ToolMovement::MoveTargetDirect>(_toolMovement.Get());
    _controls += OnUpdate.Subscribe<&ToolMovement::MoveObjectWithLerp>(_toolMovement.Get());
  }
}

void ToolController::Control_Disabled() { _controls.DisconnectAll(); }

void ToolController::OnSelected(const MiniGameSystem::Input::PointerData&) {
  // A press that comes too early is dropped whole. _selected stays false after the earlier
  // release, so the release that ends the dropped press does nothing either.
  if (_selectionFuncIsBusy) return;
  _selected = true;
  _selectionFuncIsBusy = true;
  engine::Ref<ToolController> self(this);
  auto* root = Controller::Instance ? Controller::Instance->gameObject() : gameObject();
  // The delay may be tied to the controller's object and not to this one, hence the check of self
  // before the flag is cleared.
  engine::Tween::DelayedCall(root, SelectionBusySeconds, [self] {
    if (self) self->_selectionFuncIsBusy = false;
  });
  if (_toolTrigger) _toolTrigger->SetActive(true);
  if (_toolVisual) _toolVisual->OnSelected();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
}

void ToolController::OnReleased(const MiniGameSystem::Input::PointerData&) {
  if (!_selected) return;
  _selected = false;
  if (_toolTrigger) _toolTrigger->SetActive(false);
  if (_toolVisual) _toolVisual->OnReleased();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
}

}  // namespace MiniGames::FakeCop_Minigame::FakeCopScripts
