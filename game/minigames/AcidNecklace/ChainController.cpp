/*
 * Turns finger movement into necklace movement in two stages: drag events shift a clamped target
 * at once, and Update eases the necklace towards it frame by frame. Start hooks up the input and
 * Dispose or destruction unhooks it.
 */
#include "game/minigames/AcidNecklace/ChainController.h"

#include <cmath>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/AcidNecklace/AcidNecklaceMinigameManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

using MiniGameSystem::Managers::VibrationManager;

void ChainController::Start() {
  if (_inputManager && !_disposed) {
    _inputManager->OnDrag.Subscribe<&ChainController::Move>(this);
    _inputManager->OnSelect.Subscribe<&ChainController::OnObjectSelected>(this);
    _inputManager->OnRelease.Subscribe<&ChainController::OnObjectRelease>(this);
    _subscribed = true;
  }
  // Without this the target would sit at the controller's origin and the necklace would drift
  // there before any drag.
  if (_targetPosWithoutLerp && _movingObject) _targetPosWithoutLerp->SetPosition(_movingObject->transform()->position());
}

// The flag makes a repeated call harmless, as when OnDestroy follows Dispose.
void ChainController::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  if (!_inputManager) return;
  _inputManager->OnDrag.Unsubscribe<&ChainController::Move>(this);
  _inputManager->OnSelect.Unsubscribe<&ChainController::OnObjectSelected>(this);
  _inputManager->OnRelease.Unsubscribe<&ChainController::OnObjectRelease>(this);
}

void ChainController::OnObjectSelected(const PointerData&) { VibrationManager::TransientVibration(0.5f, 1.0f); }

// From y = 0.6, a delta of -10 pixels gives -0.4 and another -10 gives -1.4, clamped to -1. The
// excess is dropped, so a finger that turns back moves the target immediately.
void ChainController::Move(const PointerData& pointer) {
  if (!_targetPosWithoutLerp) return;
  const engine::Vector3 from = _targetPosWithoutLerp->position();
  _charModelPos.x = engine::Mathf::Clamp(from.x + pointer.delta.x * _stepSize, _xMin, _xMax);
  _charModelPos.y = engine::Mathf::Clamp(from.y + pointer.delta.y * _stepSize, _yMin, _yMax);
  _charModelPos.z = from.z;
  _targetPosWithoutLerp->SetLocalPosition(_charModelPos);
}

void ChainController::Update() {
  if (_disposed || !_movingObject || !_targetPosWithoutLerp) return;
  const float dt = engine::Time::deltaTime();
  // At 60 frames a second this is 1 - 0.5^(10/60), about 0.11 seconds. A larger _sensitivity
  // lengthens it, so the necklace follows more slowly.
  const float smoothTime = 1.0f - std::pow(0.5f, dt * _sensitivity);
  engine::Transform* moving = _movingObject->transform();
  moving->SetPosition(engine::Vec::SmoothDamp(moving->position(), _targetPosWithoutLerp->position(), _velocity, smoothTime, dt));
}

void ChainController::Dispose() {
  // Set first, so Update no longer moves the necklace while it shrinks.
  _disposed = true;
  Unsubscribe();
  if (!Chain) return;
  if (auto* game = AcidNecklaceMinigameManager::Instance.Get()) Chain->transform()->SetParent(game->transform());
  engine::Ref<ChainController> self(this);
  engine::Ref<engine::GameObject> chain(Chain.Get());
  engine::Tween::Scale(Chain.Get(), engine::Vectors::Zero, DisposeSeconds).SetEase(engine::Ease::InBack).SetOnComplete([self, chain] {
    if (chain) chain->SetActive(false);
    if (self) self->SetEnabled(false);
  });
}

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
