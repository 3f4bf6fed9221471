/*
 * Runs the drill's particles, haptic and trigger collider together from pointer events, and sends
 * loose rock pieces off when they enter the trigger. _isContinousPlaying records that the haptic
 * has been started, so a held drag does not start it again. The collider is off from Initialize
 * until a press or drag enables it, which keeps an idle drill from breaking pieces.
 */
#include "game/minigames/FootprintDetector/FootprintDetectorDrillerController.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FootprintDetector/FootprintDetectorRockPieceBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {
// 999 seconds is over sixteen minutes, so in practice the haptic lasts until StopContinuousHaptic
// is called on release or in Dispose.
constexpr float HapticIntensity = 0.21f, HapticSharpness = 0.49f, HapticSeconds = 999;
}

void FootprintDetectorDrillerController::Initialize(GenericInputHandler* inputHandler) {
  if (_collider) _collider->SetEnabled(false);
  Listen(inputHandler);
}

void FootprintDetectorDrillerController::Dispose() {
  _isActive = false;
  StopListening();
  engine::GameObject* moved = Moved()->gameObject();
  // Ends earlier tweens on the tool first; called after the scale tween below, it would cancel
  // that one too.
  engine::Tween::Cancel(moved);
  _isContinousPlaying = false;
  VibrationManager::StopContinuousHaptic();
  engine::Tween::Scale(moved, engine::Vector3(0.0f), LeaveSeconds).SetEase(engine::Ease::InBack);
}

void FootprintDetectorDrillerController::StartDrilling() {
  _isContinousPlaying = true;
  VibrationManager::ContinuousHaptic(HapticIntensity, HapticSharpness, HapticSeconds, this, true);
}

void FootprintDetectorDrillerController::OnSelect(const PointerData&) {
  if (!_isActive) return;
  if (_drillParticle && !_drillParticle->isPlaying()) _drillParticle->Play();
  if (!_isContinousPlaying) StartDrilling();
  if (_collider) _collider->SetEnabled(true);
}

void FootprintDetectorDrillerController::OnDrag(const PointerData& data) {
  if (!_isActive) return;
  // Covers a finger that was already down when the drill became active: OnSelect ignored that
  // press, so the first accepted drag does its work.
  if (!_isContinousPlaying) {
    if (_drillParticle && !_drillParticle->isPlaying()) _drillParticle->Play();
    if (_collider) _collider->SetEnabled(true);
    StartDrilling();
  }
  Move(data);
}

void FootprintDetectorDrillerController::OnRelease(const PointerData&) {
  if (!_isActive) return;
  if (_drillParticle && _drillParticle->isPlaying()) _drillParticle->Stop();
  _isContinousPlaying = false;
  VibrationManager::StopContinuousHaptic();
  if (_collider) _collider->SetEnabled(false);
}

void FootprintDetectorDrillerController::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  auto* piece = other->gameObject()->GetComponent<FootprintDetectorRockPieceBehaviour>();
  // Pieces that are not enabled stay where they are and give no stone burst.
  if (!piece || !piece->IsEnable) return;
  if (_stoneParticle) {
    // Stopped first so that a piece hit during a running burst starts a new one.
    if (_stoneParticle->isPlaying()) _stoneParticle->Stop();
    _stoneParticle->Play();
  }
  piece->FlyAway();
}

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
