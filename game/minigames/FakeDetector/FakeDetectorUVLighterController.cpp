/*
 * Adds light, haptics and a tutorial signal to the shared tool motion through its hooks. The light
 * goes on at pick-up and off when the return tween completes, so the lamp still shines on its way
 * back.
 */
#include "game/minigames/FakeDetector/FakeDetectorUVLighterController.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeDetector/FakeDetectorMagnifyingGlassController.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

void FakeDetectorUVLighterController::SetRewardedStatus() { ShowSelectedSkin(_objects, "lamp"); }

void FakeDetectorUVLighterController::ShowLight(bool shown) {
  if (UV_Area) UV_Area->SetActive(shown);
  if (_light) _light->SetActive(shown);
}

void FakeDetectorUVLighterController::OnPickUp() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  // The flag is set before the event goes out, so a listener that calls TutorialActivated re-arms
  // it for the next pick-up.
  if (!_isTutorialEnd) {
    _isTutorialEnd = true;
    EndTutorial.Raise();
  }
  ShowLight(true);
}

void FakeDetectorUVLighterController::OnReleaseStart() { VibrationManager::StopContinuousHaptic(); }

void FakeDetectorUVLighterController::OnBackBeforeSoftImpact() { ShowLight(false); }

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
