/*
 * Drives the checker's label, gauge, material displays and detecting volume over one lift. The
 * volume goes live in OnLifted and off in OnReleaseStart, which also resets the label and gauge
 * and tells the clues that the tool has left. The displays stay until OnBackAfterSoftImpact, whose
 * reset also frees IsScanning for another scan.
 */
#include "game/minigames/FakeDetector/FakeDetectorMaterialCheckerController.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

void TweenGauge(engine::GameObject* owner, engine::SkinnedMeshRenderer* gauge, float to, float seconds) {
  if (!gauge) return;
  engine::Ref<engine::SkinnedMeshRenderer> target(gauge);
  engine::Tween::Value(owner, gauge->GetBlendShapeWeight(FakeDetectorClueBehaviour::GaugeShape), to, seconds, [target](float w) {
    // The Ref is tested at each step because the gauge can be gone while the tween is still
    // running.
    if (target) target->SetBlendShapeWeight(FakeDetectorClueBehaviour::GaugeShape, w);
  });
}

void FakeDetectorMaterialCheckerController::ChangeText(const std::string& text) {
  if (_text) _text->text = text;
}

void FakeDetectorMaterialCheckerController::SetOBJ(bool isObj1, bool isReset) {
  if (isReset) {
    ChangeText(ScanText);
    IsScanning = false;
    if (_obj1_mat) _obj1_mat->SetActive(false);
    if (_obj2_mat) _obj2_mat->SetActive(false);
    return;
  }
  // The first result holds until a reset: after SetOBJ(true, false), a call of SetOBJ(false,
  // false) changes nothing and _obj1_mat stays shown.
  if (IsScanning) return;
  IsScanning = true;
  if (_obj1_mat) _obj1_mat->SetActive(isObj1);
  if (_obj2_mat) _obj2_mat->SetActive(!isObj1);
}

void FakeDetectorMaterialCheckerController::SetTriggerActive(bool active) {
  if (materialCheckerTrigger) materialCheckerTrigger->gameObject()->SetActive(active);
}

void FakeDetectorMaterialCheckerController::OnPickUp() {
  if (!_isTutorialEnd) {
    _isTutorialEnd = true;
    EndTutorial.Raise();
  }
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
}

void FakeDetectorMaterialCheckerController::OnLifted() { SetTriggerActive(true); }

void FakeDetectorMaterialCheckerController::OnReleaseStart() {
  ChangeText(ScanText);
  VibrationManager::StopContinuousHaptic();
  SetTriggerActive(false);
  for (const auto& clue : _clueBehaviours)
    if (clue) clue->OnFoundOBJTrigger(false);
  TweenGauge(gameObject(), _filler.Get(), 100, ReturnSeconds);
}

// With isReset true the first argument is ignored and both displays are hidden.
void FakeDetectorMaterialCheckerController::OnBackAfterSoftImpact() { SetOBJ(false, true); }

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
