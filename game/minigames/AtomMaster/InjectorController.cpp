/*
 * Input events only move a target point, and the frame update springs the injector after it, with
 * _velocity carrying the spring's speed from one frame to the next.
 */
#include "game/minigames/AtomMaster/InjectorController.h"

#include <cmath>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Time.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

using MiniGameSystem::Managers::VibrationManager;

void InjectorController::Start() {
  if (_inputManager) {
    _connections += _inputManager->OnDrag.Subscribe<&InjectorController::Move>(this);
    _connections += _inputManager->OnSelect.Subscribe<&InjectorController::OnObjectSelected>(this);
    _connections += _inputManager->OnRelease.Subscribe<&InjectorController::OnObjectRelease>(this);
  }
  // Starts with no distance to cover; otherwise the injector would drift to the target's authored
  // place before any drag.
  if (_targetPosWithoutLerp && _movingObject) _targetPosWithoutLerp->SetPosition(_movingObject->transform()->position());
}

void InjectorController::OnObjectSelected(const PointerData&) { VibrationManager::TransientVibration(0.5f, 1.0f); }

void InjectorController::Move(const PointerData& pointer) {
  if (!_targetPosWithoutLerp) return;
  _charModelPos = _targetPosWithoutLerp->position();
  // Clamped as it is stored, so overshoot is not kept: at 2.8, a 5 pixel drag gives 3.3, held to 3
  // with the template's bounds, and dragging back moves at once.
  _charModelPos.x = engine::Mathf::Clamp(_charModelPos.x + pointer.delta.x * _stepSize, _xMin, _xMax);
  _charModelPos.z = engine::Mathf::Clamp(_charModelPos.z + pointer.delta.y * _stepSize, _yMin, _yMax);
  // A world value written as the local position: the target's parent is authored at the
  // origin, unrotated and unscaled.
  _targetPosWithoutLerp->SetLocalPosition(_charModelPos);
}

void InjectorController::Update() {
  if (!_movingObject || !_targetPosWithoutLerp) return;
  const float dt = engine::Time::deltaTime();
  // At 60 frames a second and sensitivity 10 this is 1 - 0.5^(1/6), about 0.11 s.
  const float smoothTime = 1.0f - std::pow(0.5f, dt * _sensitivity);
  engine::Transform* moving = _movingObject->transform();
  moving->SetPosition(engine::Vec::SmoothDamp(moving->position(), _targetPosWithoutLerp->position(), _velocity, smoothTime, dt));
}

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
