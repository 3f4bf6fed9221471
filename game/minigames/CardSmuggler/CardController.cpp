/*
 * Turns drags into the motion of a card in two stages. Move shifts an invisible target at once and
 * clamps it, and Update lets the moving object trail that target and tilts the card by the
 * follower's position. OnEnable subscribes to the input and records the starting angles, and
 * Dispose takes the subscriptions back.
 */
#include "game/minigames/CardSmuggler/CardController.h"

#include <cmath>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Time.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

using MiniGameSystem::Managers::VibrationManager;

void CardController::OnEnable() {
  // Enabling again must not subscribe twice or take an already tilted card as the base. The flag
  // outlives Dispose, so a disposed card does not subscribe again.
  if (_started) return;
  _started = true;
  if (_inputManager) {
    _inputManager->OnDrag.Subscribe<&CardController::Move>(this);
    _inputManager->OnDrag.Subscribe<&CardController::FirstDragInteraction>(this);
    _inputManager->OnSelected.Subscribe<&CardController::OnObjectSelected>(this);
    _inputManager->OnReleased.Subscribe<&CardController::OnObjectRelease>(this);
  }
  // Starts the target on the follower, so nothing drifts before the first drag.
  if (_targetPosWithoutLerp && _movingObject) _targetPosWithoutLerp->SetPosition(_movingObject->transform()->position());
  if (_card) _offset = _card->transform()->eulerAngles();
}

void CardController::Dispose() {
  if (!_inputManager) return;
  _inputManager->OnDrag.Unsubscribe<&CardController::Move>(this);
  _inputManager->OnDrag.Unsubscribe<&CardController::FirstDragInteraction>(this);
  _inputManager->OnSelected.Unsubscribe<&CardController::OnObjectSelected>(this);
  _inputManager->OnReleased.Unsubscribe<&CardController::OnObjectRelease>(this);
}

void CardController::OnObjectSelected() { VibrationManager::TransientVibration(0.5f, 1.0f); }

void CardController::Move(const PointerData& data) {
  if (!_targetPosWithoutLerp) return;
  _charModelPos = _targetPosWithoutLerp->position();
  // The x axis runs against the finger: with a step of 0.05, a drag of 10 to the right takes x
  // from 0 to -0.5.
  _charModelPos.x -= data.delta.x * _stepSize;
  // Facing the player (Euler y outside 90..270) the card follows the finger up; turned away,
  // against it.
  const float facing = _card ? _card->transform()->eulerAngles().y : 0.0f;
  if (facing > 270 || facing < 90)
    _charModelPos.y += data.delta.y * _stepSize;
  else
    _charModelPos.y -= data.delta.y * _stepSize;
  _charModelPos.x = engine::Mathf::Clamp(_charModelPos.x, _xMin, _xMax);
  _charModelPos.y = engine::Mathf::Clamp(_charModelPos.y, _yMin, _yMax);
  _targetPosWithoutLerp->SetLocalPosition(_charModelPos);
}

void CardController::FirstDragInteraction(const PointerData&) {
  OnFirstInteraction.Raise();
  DragExecuted = true;
  // Removes itself, which is what makes the event a one-time one.
  if (_inputManager) _inputManager->OnDrag.Unsubscribe<&CardController::FirstDragInteraction>(this);
}

void CardController::MoveTargetWithLerp() {
  if (!_movingObject || !_targetPosWithoutLerp) return;
  const float dt = engine::Time::deltaTime();
  // At 60 frames a second and sensitivity 5 this is 1 - 0.5^(5/60) ≈ 0.056 s. A larger
  // _sensitivity gives a longer smoothing time, so the card trails more.
  const float smoothTime = 1.0f - std::pow(0.5f, dt * _sensitivity);
  engine::Transform* moving = _movingObject->transform();
  const engine::Vector3 p =
      engine::Vec::SmoothDamp(moving->position(), _targetPosWithoutLerp->position(), _velocity, smoothTime, dt);
  moving->SetPosition(p);
  // Height tilts about x and sideways position turns about y: a follower at (0.5, -1) over base
  // angles (0, 180, 0) gives (-1, 180.5, 0).
  if (_card) _card->transform()->SetEulerAngles(engine::Vector3(p.y + _offset.x, p.x + _offset.y, _offset.z));
}

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
