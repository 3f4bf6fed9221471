/*
 * Turns pointer events and trigger contacts into a timed scan. Pointer handlers switch the held
 * state and move the scanner; trigger callbacks start or abort a tween of the gauge, whose
 * completion marks the hint and raises OnHintFound. Both groups obey _isEnabled, which turns true
 * only when the move begun by EnterScene ends. Scan and reset share the handle _progress, so the
 * running tween is cancelled before another starts.
 */
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerXrayController.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerHiddenHintBehaviour.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerMotion.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

using MiniGameSystem::Managers::VibrationManager;

// Can be called again: dropping the old connections first keeps one drag from being handled twice.
// A null handler leaves the scanner without input.
void ElectronicsCheckerXrayController::Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler, engine::GameObject* rayPlane) {
  _genericInput = inputHandler;
  _rayPlane = rayPlane;
  _input.DisconnectAll();
  if (!inputHandler) return;
  _input += inputHandler->OnDrag.Subscribe<&ElectronicsCheckerXrayController::OnDrag>(this);
  _input += inputHandler->OnSelect.Subscribe<&ElectronicsCheckerXrayController::OnSelect>(this);
  _input += inputHandler->OnRelease.Subscribe<&ElectronicsCheckerXrayController::OnRelease>(this);
}

void ElectronicsCheckerXrayController::EnterScene() {
  // The component may be gone when the move ends, so the callback holds a Ref and tests it.
  engine::Ref<ElectronicsCheckerXrayController> self(this);
  MoveToPose(gameObject(), _startPoint.Get(), [self] {
    if (self) self->_isEnabled = true;
  });
}

void ElectronicsCheckerXrayController::ExitScene(std::function<void()> onExit) {
  _input.DisconnectAll();
  if (_rayPlane) _rayPlane->SetActive(true);
  if (_screenObject) _screenObject->SetActive(false);
  _isEnabled = false;
  engine::Tween::Scale(gameObject(), engine::Vector3(0.0f), ExitSeconds).SetEase(engine::Ease::InBack).SetOnComplete([onExit = std::move(onExit)] {
    if (onExit) onExit();
  });
}

// Without a gauge this stays at 100, so a scan tween still runs its full time and completes.
float ElectronicsCheckerXrayController::Weight() const { return _filler ? _filler->GetBlendShapeWeight(0) : IdleWeight; }

void ElectronicsCheckerXrayController::Hold(bool held) {
  _xrayEnabled = held;
  if (_triggerVolume) _triggerVolume->SetEnabled(held);
  if (_rayPlane) _rayPlane->SetActive(!held);
  if (_screenObject) _screenObject->SetActive(held);
}

void ElectronicsCheckerXrayController::OnSelect(const PointerData&) {
  if (!_isEnabled) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  Hold(true);
}

void ElectronicsCheckerXrayController::OnDrag(const PointerData& data) {
  if (!_isEnabled) return;
  // OnSelect ignores a press made before the scanner is enabled, so the first drag afterwards
  // starts the hold instead.
  if (!_xrayEnabled) Hold(true);
  MoveByDrag(transform(), data.delta, _minX, _maxX, _minY, _maxY);
}

void ElectronicsCheckerXrayController::OnRelease(const PointerData&) {
  if (!_isEnabled) return;
  engine::Tween::Cancel(_progress.uniqueId());
  VibrationManager::StopContinuousHaptic();
  TweenWeight(IdleWeight, ResetSeconds);
  Hold(false);
}

// Starts from the current weight and takes the given time whatever the distance: entering a hint
// with the gauge at 60 still needs the whole _fillTime to reach 0.
void ElectronicsCheckerXrayController::TweenWeight(float to, float seconds, std::function<void()> done) {
  engine::Ref<engine::SkinnedMeshRenderer> filler = _filler;
  _progress = engine::Tween::Value(gameObject(), Weight(), to, seconds, [filler](float weight) {
    if (filler) filler->SetBlendShapeWeight(0, weight);
  });
  if (done) _progress.SetOnComplete(std::move(done));
}

ElectronicsCheckerHiddenHintBehaviour* ElectronicsCheckerXrayController::HintOf(engine::Collider* other) {
  return other ? other->gameObject()->GetComponent<ElectronicsCheckerHiddenHintBehaviour>() : nullptr;
}

void ElectronicsCheckerXrayController::OnTriggerEnter(engine::Collider* other) {
  auto* hint = HintOf(other);
  if (!_isEnabled || !hint || hint->IsXrayed) return;
  // Stops a reset or another hint's scan, so the hint entered last owns the gauge.
  engine::Tween::Cancel(_progress.uniqueId());
  VibrationManager::ContinuousHaptic(HapticIntensity, HapticSharpness, HapticSeconds, this, false);
  engine::Ref<ElectronicsCheckerXrayController> self(this);
  engine::Ref<ElectronicsCheckerHiddenHintBehaviour> target(hint);
  TweenWeight(0, _fillTime, [self, target] {
    if (!self || !target) return;
    VibrationManager::StopContinuousHaptic();
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Warning);
    // Set before the event is raised, so listeners already see this hint as found, and later
    // contacts with it are ignored.
    target->IsXrayed = true;
    const auto& particle = target->IsFake ? self->_fakeParticle : self->_realParticle;
    if (particle) particle->Play();
    self->OnHintFound.Raise();
  });
}

// Leaving a hint already found returns early, so its emptied gauge stays at 0 until a release or
// the exit from an unfound hint refills it.
void ElectronicsCheckerXrayController::OnTriggerExit(engine::Collider* other) {
  auto* hint = HintOf(other);
  if (!_isEnabled || !hint || hint->IsXrayed) return;
  engine::Tween::Cancel(_progress.uniqueId());
  VibrationManager::StopContinuousHaptic();
  TweenWeight(IdleWeight, ResetSeconds);
}

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
