/*
 * Runs the smell tool's detection from trigger callbacks and keeps its gauge, state display,
 * sniffing animation and haptic in step. Lifting starts the animation and a continuous haptic, and
 * staying over a smell clue starts a timed tween that drains the gauge. When that tween completes,
 * the clue is marked found and OnFound is raised. Release restores the neutral look, and the
 * landing hook stops the haptic and the animation.
 */
#include "game/minigames/FakeDetector/FakeDetectorSmellDetector.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeDetector/FakeDetectorClueBehaviour.h"
#include "game/minigames/FakeDetector/FakeDetectorMaterialCheckerController.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {
constexpr float HeldIntensity = 0.16f;
constexpr float HeldSharpness = 0.36f;
// Long enough to outlast a normal hold; the haptic is ended by an explicit stop when the tool is
// back.
constexpr float HapticSeconds = 99;
// A smell grows stronger as the gauge fills.
constexpr float SmellIntensity = 0.5f;
constexpr float SmellSharpness = 0.6f;
}  // namespace

void FakeDetectorSmellDetector::SetGauge(float weight) {
  if (_filler) _filler->SetBlendShapeWeight(FakeDetectorClueBehaviour::GaugeShape, weight);
}

void FakeDetectorSmellDetector::ChangeSmellState(SmellState state) {
  _state = state;
  // The array order must match the numeric values of SmellState, since the index is compared with
  // the state. Displays left unset are skipped.
  const engine::Ref<engine::GameObject>* displays[] = {&_normalState, &_smellingState, &_realSmell, &_fakeSmell};
  for (int i = 0; i < 4; ++i)
    if (*displays[i]) (*displays[i])->SetActive(i == static_cast<int>(state));
}

void FakeDetectorSmellDetector::BeforeInitialize() {
  ChangeSmellState(SmellState::Normal);
  // A weight of 100 is the gauge at rest; detection runs it down to 0.
  SetGauge(100);
  if (_animator) _animator->SetEnabled(false);
}

void FakeDetectorSmellDetector::OnPickUp() { VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact); }

void FakeDetectorSmellDetector::OnLifted() {
  if (_animator) _animator->SetEnabled(true);
  // The flag keeps a second lift from starting another haptic over the one that is running.
  if (_isContinousHapticOn) return;
  VibrationManager::ContinuousHaptic(HeldIntensity, HeldSharpness, HapticSeconds, this, true);
  _isContinousHapticOn = true;
}

void FakeDetectorSmellDetector::OnReleaseStart() {
  ChangeSmellState(SmellState::Normal);
  TweenGauge(gameObject(), _filler.Get(), 100, ReturnSeconds);
}

void FakeDetectorSmellDetector::OnBackBeforeSoftImpact() {
  // The flag pairs this with OnLifted, so a return without a running haptic stops nothing.
  if (!_isContinousHapticOn) return;
  _isContinousHapticOn = false;
  VibrationManager::StopContinuousHaptic();
  if (_animator) _animator->SetEnabled(false);
}

void FakeDetectorSmellDetector::OnBackAfterSoftImpact() {}

void FakeDetectorSmellDetector::OnTriggerStay(engine::Collider* other) {
  if (!other) return;
  auto* clue = other->gameObject()->GetComponent<FakeDetectorBaseClueBehaviour>();
  // This callback repeats while the volumes overlap. The tween test keeps a detection under way
  // from being restarted on every call, and also ignores clues while another tween moves the tool.
  if (!clue || clue->ToolType != ToolType::SmellDetector || engine::Tween::IsTweening(gameObject())) return;
  // A clue already found shows its result at once, without a new wait or a second OnFound.
  if (clue->IsFound) {
    ChangeSmellState(clue->IsFake ? SmellState::SmelledFake : SmellState::SmelledReal);
    return;
  }
  SetGauge(100);
  ChangeSmellState(SmellState::Smelling);
  // The tween may outlive the tool or the clue, so its callbacks hold Refs and test them before
  // use.
  engine::Ref<FakeDetectorBaseClueBehaviour> target(clue);
  engine::Ref<FakeDetectorSmellDetector> self(this);
  engine::Tween::Value(gameObject(), 100.0f, 0.0f, _delayTimeToDetect,
                       [self](float weight) {
                         if (!self) return;
                         // Blends from the held strength to the smell strength as the weight
                         // falls: 0.16 at 100, 0.33 at 50 and 0.5 at 0.
                         if (self->_isContinousHapticOn)
                           VibrationManager::UpdateContinuousHaptic(SmellIntensity * (1 - weight / 100) + HeldIntensity * weight / 100,
                                                                    SmellSharpness, HapticSeconds, true);
                         self->SetGauge(weight);
                       })
      .SetOnComplete([self, target] {
        if (!self || !target || target->IsFound) return;
        if (self->_isContinousHapticOn) VibrationManager::UpdateContinuousHaptic(HeldIntensity, HeldSharpness, HapticSeconds, true);
        self->ChangeSmellState(target->IsFake ? SmellState::SmelledFake : SmellState::SmelledReal);
        // The clue is marked before the event goes out, so listeners that count found clues
        // already see this one.
        target->IsFound = true;
        self->OnFound.Raise(target->ToolType, target->IsFake);
      });
}

void FakeDetectorSmellDetector::OnTriggerExit(engine::Collider* other) {
  if (!other) return;
  auto* clue = other->gameObject()->GetComponent<FakeDetectorClueBehaviour>();
  if (!clue || clue->ToolType != ToolType::SmellDetector) return;
  if (_isContinousHapticOn) VibrationManager::UpdateContinuousHaptic(HeldIntensity, HeldSharpness, HapticSeconds, true);
  ChangeSmellState(SmellState::Normal);
  SetGauge(100);
}

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
