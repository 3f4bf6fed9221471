/*
 * Drives a clue's progress display through the same calls for two kinds: IsFillBarAnimated chooses
 * the fill bar, otherwise the material checker with its gauge and scan object is used. OpenFiller
 * starts the display, FillClue moves it, and CloseFiller or ClueFound ends it. IsScanning is kept
 * on the checker, so clues wired to the same checker share it.
 */
#include "game/minigames/FakeDetector/FakeDetectorClueBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeDetector/FakeDetectorFillBehaviour.h"
#include "game/minigames/FakeDetector/FakeDetectorMaterialCheckerController.h"
#include "platform/engine/Log.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

bool FakeDetectorClueBehaviour::HasFillBar() {
  if (_fillBehaviour) return true;
  if (!_reported) engine::Debug::LogError("FakeDetector content: the fill-bar clue " + name() + " has no fill bar");
  _reported = true;
  return false;
}

bool FakeDetectorClueBehaviour::HasMaterialParts() {
  if (_materialCheckerController && _gaugeMesh && _scanBody) return true;
  if (!_reported) engine::Debug::LogError("FakeDetector content: the material clue " + name() + " lacks its checker, gauge or scan object");
  _reported = true;
  return false;
}

void FakeDetectorClueBehaviour::SetGauge(float weight) {
  if (_gaugeMesh) _gaugeMesh->SetBlendShapeWeight(GaugeShape, weight);
}

void FakeDetectorClueBehaviour::ShowScanBody(bool shown) {
  if (_scanBody) _scanBody->SetActive(shown);
}

void FakeDetectorClueBehaviour::OpenFiller() {
  if (IsFillBarAnimated) {
    if (HasFillBar()) _fillBehaviour->Open();
    return;
  }
  if (!HasMaterialParts()) return;
  _materialCheckerController->ChangeText(FakeDetectorMaterialCheckerController::WaitText);
  VibrationManager::ContinuousHaptic(0.15f, 0.3f, 99, this, true);
  // A repeated call during a scan leaves the flag and scan object alone but still resets the gauge
  // below.
  if (!_materialCheckerController->IsScanning) {
    _materialCheckerController->IsScanning = true;
    ShowScanBody(true);
  }
  SetGauge(100);
}

void FakeDetectorClueBehaviour::FillClue(float amount) {
  if (IsFillBarAnimated) {
    if (HasFillBar()) _fillBehaviour->SetFillAmount(amount);
    return;
  }
  // The weight runs against the progress: 0 gives 100, 0.25 gives 75 and 1 gives 0. The amount is
  // not clamped here, so callers should keep it within 0 to 1.
  SetGauge((1 - amount) * 100);
}

void FakeDetectorClueBehaviour::CloseFiller() {
  if (IsFillBarAnimated) {
    if (HasFillBar()) _fillBehaviour->Close();
    return;
  }
  // Comes before the parts check, so a missing part cannot keep the vibration running.
  VibrationManager::StopContinuousHaptic();
  if (!HasMaterialParts()) return;
  _materialCheckerController->ChangeText(FakeDetectorMaterialCheckerController::ScanText);
  _materialCheckerController->IsScanning = false;
  ShowScanBody(false);
  SetGauge(100);
}

void FakeDetectorClueBehaviour::ClueFound() {
  // Set before the content checks, so a clue that lacks its display parts still counts as found.
  IsFound = true;
  if (IsFillBarAnimated) {
    if (!HasFillBar()) return;
    _fillBehaviour->PlayParticle(IsFake);
    CloseFiller();
    return;
  }
  if (!HasMaterialParts()) return;
  _materialCheckerController->IsScanning = false;
  _materialCheckerController->SetOBJ(_isObj1, false);
}

void FakeDetectorClueBehaviour::OnFoundOBJTrigger(bool isEnter) {
  if (!HasMaterialParts()) return;
  if (isEnter) {
    // Entering during a scan changes nothing, so the running scan keeps its text and displays.
    // Leaving has no such guard and hides the scan object even then.
    if (_materialCheckerController->IsScanning) return;
    _materialCheckerController->ChangeText(FakeDetectorMaterialCheckerController::ScanText);
    _materialCheckerController->SetOBJ(_isObj1, false);
    ShowScanBody(true);
    return;
  }
  _materialCheckerController->SetOBJ(_isObj1, true);
  ShowScanBody(false);
}

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
