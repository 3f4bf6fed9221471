/*
 * Runs one level as a chain in which each event starts the next step, from the customer through
 * the object, the box and the tablet to the decision buttons. Initialize wires the tablet and the
 * box and has to come before StartLevel, while the counter object is subscribed once the customer
 * has put it down. The object, box and end-of-analysis steps drop their connections as they fire,
 * so a repeated event does not replay them.
 */
#include "game/minigames/DNAPuzzle/DNAPuzzleLevelManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

void DNAPuzzleLevelManager::Initialize(engine::Transform* camTransform, engine::Animator* endDecision) {
  _camTransform = camTransform;
  _endDecision = endDecision;
  if (_tabletBehaviour) {
    _tabletBehaviour->Initialize();
    _tabletEvents += _tabletBehaviour->OnStageComplete.Subscribe<&DNAPuzzleLevelManager::InvokeStage>(this);
    _tabletEvents += _tabletBehaviour->OnSlotsFilled.Subscribe<&DNAPuzzleLevelManager::OnAnalysisFinished>(this);
  }
  if (_boxController) _boxEvent += _boxController->OnItemPutIn.Subscribe<&DNAPuzzleLevelManager::ItemPut>(this);
}

void DNAPuzzleLevelManager::StartLevel() {
  if (!_customerBehaviour) return;
  engine::Ref<DNAPuzzleLevelManager> self(this);
  _customerBehaviour->ComeToShop([self] {
    // The customer keeps this action until its animation fires, so the level may be gone by then.
    if (!self) return;
    if (self->_tutorialHandAnimator) self->_tutorialHandAnimator->SetTrigger("Enter");
    if (!self->_objectBehaviour) return;
    self->_objectBehaviour->Show();
    self->_objectEvent += self->_objectBehaviour->OnClicked.Subscribe<&DNAPuzzleLevelManager::InvestigateObject>(self.Get());
  });
}

void DNAPuzzleLevelManager::TurnCamera(float degrees, float seconds) {
  if (_camTransform) engine::Tween::RotateAroundWorld(_camTransform->gameObject(), engine::Vector3(0, 1, 0), degrees, seconds);
}

void DNAPuzzleLevelManager::InvestigateObject() {
  _objectEvent.DisconnectAll();
  if (_tutorialHandAnimator) _tutorialHandAnimator->SetTrigger("Exit");
  if (_objectBehaviour) _objectBehaviour->gameObject()->SetActive(false);
  if (_boxController) _boxController->Enter();
  engine::Ref<DNAPuzzleLevelManager> self(this);
  engine::Tween::DelayedCall(gameObject(), CameraTurnDelay, [self] {
    if (self) self->TurnCamera(CameraTurnDegrees, CameraTurnSeconds);
  });
}

void DNAPuzzleLevelManager::ItemPut() {
  _boxEvent.DisconnectAll();
  // The first turn ends 0.2 + 0.4 = 0.6 s after the tap; the same degrees with the sign flipped
  // undo it.
  TurnCamera(-CameraTurnDegrees, CameraBackSeconds);
  if (_tabletBehaviour) _tabletBehaviour->SetTrigger("Enter");
}

void DNAPuzzleLevelManager::OnAnalysisFinished() {
  // This drops the stage connection too, so nothing the tablet raises later counts as a placement.
  _tabletEvents.DisconnectAll();
  engine::Ref<DNAPuzzleLevelManager> self(this);
  engine::Tween::DelayedCall(gameObject(), DecisionDelay, [self] {
    if (self && self->_endDecision) self->_endDecision->SetTrigger("Enter");
  });
}

void DNAPuzzleLevelManager::PlayCustomerAnim(bool isFake) {
  if (_tabletBehaviour) _tabletBehaviour->SetTrigger("ButtonClicked");
  if (_customerBehaviour) _customerBehaviour->SetTrigger(IsObjectFake != isFake ? "Happy" : "Sad");
}

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
