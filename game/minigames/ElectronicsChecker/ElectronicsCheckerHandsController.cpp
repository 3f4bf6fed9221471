/*
 * Moves the hands by drag and turns staying on a hidden hint into a find. Input is connected early
 * but ignored until EnterScene has brought the hands to their start point. Touching a hint starts
 * a fill tween on the hands' own object, so cancelling that object's tweens on release or on
 * leaving the hint abandons the progress. The help pointer's delay and pulse belong to the
 * pointer's object instead and are cancelled separately.
 */
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerHandsController.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerHiddenHintBehaviour.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerMotion.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

using MiniGameSystem::Managers::VibrationManager;

void ElectronicsCheckerHandsController::Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler) {
  _genericInput = inputHandler;
  // Dropping old connections first keeps a repeated call from handling each event twice; a null
  // handler leaves the hands disconnected.
  _input.DisconnectAll();
  if (!inputHandler) return;
  _input += inputHandler->OnDrag.Subscribe<&ElectronicsCheckerHandsController::OnDrag>(this);
  _input += inputHandler->OnSelect.Subscribe<&ElectronicsCheckerHandsController::OnSelect>(this);
  _input += inputHandler->OnRelease.Subscribe<&ElectronicsCheckerHandsController::OnRelease>(this);
}

void ElectronicsCheckerHandsController::EnterScene() {
  engine::Ref<ElectronicsCheckerHandsController> self(this);
  MoveToPose(gameObject(), _startPoint.Get(), [self] {
    // Enabled only on arrival, so a drag cannot fight the entry movement.
    if (self) self->_isEnabled = true;
  });
}

void ElectronicsCheckerHandsController::ExitScene(std::function<void()> onExit) {
  _input.DisconnectAll();
  _isEnabled = false;
  MoveToPose(gameObject(), _endPoint.Get(), std::move(onExit));
}

void ElectronicsCheckerHandsController::Search(bool searching) {
  _isSearching = searching;
  // The volume follows the flag, so hands at rest after a release do not touch hints.
  if (_triggerVolume) _triggerVolume->SetEnabled(searching);
  if (_rightHand) _rightHand->SetBool("Idle", searching);
  if (_leftHand) _leftHand->SetBool("Idle", searching);
}

void ElectronicsCheckerHandsController::ScheduleHintShower() {
  if (!_hintShower) return;
  engine::Ref<engine::GameObject> shower = _hintShower;
  // Owned by the pointer, so one cancel on it removes either the waiting call or the running
  // pulse.
  engine::Tween::DelayedCall(shower.Get(), HintShowerDelay, [shower] {
    if (!shower) return;
    shower->SetActive(true);
    const engine::Vector3 scale = shower->transform()->localScale();
    engine::Tween::Scale(shower.Get(), scale * HintShowerPulse, HintShowerPulseSeconds).SetLoopPingPong();
  });
}

void ElectronicsCheckerHandsController::ResetHintShower() {
  if (!_hintShower) return;
  engine::Tween::Cancel(_hintShower.Get());
  _hintShower->SetActive(false);
  // A cancelled pulse leaves the scale wherever it stood, and the next pulse multiplies the scale
  // it finds; without this reset the pointer would grow from one showing to the next.
  _hintShower->transform()->SetLocalScale(engine::Vector3(HintShowerScale));
}

void ElectronicsCheckerHandsController::OnSelect(const PointerData&) {
  if (!_isEnabled) return;
  Search(true);
  ScheduleHintShower();
}

void ElectronicsCheckerHandsController::OnDrag(const PointerData& data) {
  if (!_isEnabled) return;
  // Covers a finger pressed before the hands arrived: its select was ignored, so the first drag
  // starts the search.
  if (!_isSearching) Search(true);
  MoveByDrag(transform(), data.delta, _minX, _maxX, _minY, _maxY);
}

void ElectronicsCheckerHandsController::OnRelease(const PointerData&) {
  if (!_isEnabled) return;
  // Stops a running fill; touching the hint again starts from 0.
  engine::Tween::Cancel(gameObject());
  Search(false);
  VibrationManager::StopContinuousHaptic();
}

ElectronicsCheckerHiddenHintBehaviour* ElectronicsCheckerHandsController::HintOf(engine::Collider* other) {
  return other ? other->gameObject()->GetComponent<ElectronicsCheckerHiddenHintBehaviour>() : nullptr;
}

void ElectronicsCheckerHandsController::OnTriggerEnter(engine::Collider* other) {
  auto* hint = HintOf(other);
  if (!_isEnabled || !hint || hint->IsFound) return;
  // Ends a fill still running for another hint, so only one hint fills at a time.
  engine::Tween::Cancel(gameObject());
  ResetHintShower();
  hint->Open();
  engine::Ref<ElectronicsCheckerHandsController> self(this);
  engine::Ref<ElectronicsCheckerHiddenHintBehaviour> target(hint);
  engine::Tween::Value(gameObject(), 0.0f, 1.0f, _fillTime,
                       [target](float amount) {
                         if (target) target->SetFillAmount(amount);
                       })
      .SetOnComplete([self, target] {
        if (!self || !target) return;
        // Must be set before OnHintFound is raised, since the level's handler checks this flag on
        // its hints to decide whether the stage is over. It also makes a later exit from this hint
        // do nothing.
        target->IsFound = true;
        target->Close();
        for (const auto* hand : {&self->_rightHand, &self->_leftHand, &self->_parentAnimation})
          if (*hand) (*hand)->SetTrigger("Found");
        // Follows Close, which stops the continuous haptic, so the warning is not cut short by it.
        VibrationManager::Vibrate(VibrationManager::HapticTypes::Warning);
        self->OnHintFound.Raise();
      });
}

void ElectronicsCheckerHandsController::OnTriggerExit(engine::Collider* other) {
  auto* hint = HintOf(other);
  if (!_isEnabled || !hint || hint->IsFound) return;
  engine::Tween::Cancel(gameObject());
  // Removes the earlier wait, so the full 5 s count again from the moment the hint is left.
  if (_hintShower) engine::Tween::Cancel(_hintShower.Get());
  ScheduleHintShower();
  hint->Close();
}

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
