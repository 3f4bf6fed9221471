/*
 * Shows, hides and drives a fill bar through its animator and ties a continuous haptic to the time
 * it is open: Open starts from empty and begins the haptic, Close hides the bar and ends it.
 */
#include "game/minigames/FakeDetector/FakeDetectorFillBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

void FakeDetectorFillBehaviour::Open() {
  if (!_fillObjParent) {
    engine::Debug::LogError("FakeDetector content: a fill bar without its bar object");
    return;
  }
  // A tween left running on the bar object could otherwise go on changing it after it is reopened.
  engine::Tween::Cancel(_fillObjParent.Get());
  SetFillAmount(0);
  _fillObjParent->SetActive(true);
  PlayContHaptic();
}

void FakeDetectorFillBehaviour::Close() {
  if (_fillObjParent) {
    engine::Tween::Cancel(_fillObjParent.Get());
    _fillObjParent->SetActive(false);
  }
  // Kept outside the null check so that the haptic ends even when the bar object is missing.
  VibrationManager::StopContinuousHaptic();
}

void FakeDetectorFillBehaviour::SetFillAmount(float amount) {
  if (_fillerAnimator) _fillerAnimator->SetFloat(FillAmountParameter, amount);
}

void FakeDetectorFillBehaviour::PlayParticle(bool isFake) {
  auto& particle = isFake ? _fakeParticle : _realParticle;
  if (particle) particle->Play();
}

void FakeDetectorFillBehaviour::PlayContHaptic() { VibrationManager::ContinuousHaptic(0.15f, 0.3f, 99, this, true); }

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
