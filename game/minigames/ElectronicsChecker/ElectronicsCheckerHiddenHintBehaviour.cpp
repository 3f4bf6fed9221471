/*
 * Shows and hides a hint's progress indicator together with its continuous haptic. Open and Close
 * are a pair; the fill amount in between is supplied from outside.
 */
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerHiddenHintBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

using MiniGameSystem::Managers::VibrationManager;

void ElectronicsCheckerHiddenHintBehaviour::Open() {
  if (_fillObjParent) {
    // Cancelling first lets a quick return grow from the current size instead of fighting the
    // shrink. OutBack overshoots full size slightly before settling.
    engine::Tween::Cancel(_fillObjParent.Get());
    engine::Tween::Scale(_fillObjParent.Get(), engine::Vector3(1.0f), IndicatorSeconds).SetEase(engine::Ease::OutBack);
  }
  SetFillAmount(0);
  PlayContHaptic();
}

void ElectronicsCheckerHiddenHintBehaviour::Close() {
  if (_fillObjParent) {
    engine::Tween::Cancel(_fillObjParent.Get());
    engine::Tween::Scale(_fillObjParent.Get(), engine::Vector3(0.0f), IndicatorSeconds).SetEase(engine::Ease::InBack);
  }
  VibrationManager::StopContinuousHaptic();
}

void ElectronicsCheckerHiddenHintBehaviour::SetFillAmount(float amount) {
  if (_fillerAnimation) _fillerAnimation->SetFloat(FillAmountParameter, amount);
}

void ElectronicsCheckerHiddenHintBehaviour::PlayContHaptic() {
  // The 99 s outlast a normal feel, so in practice Close ends the haptic, not its duration.
  VibrationManager::ContinuousHaptic(HapticIntensity, HapticSharpness, HapticSeconds, this, false);
}

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
