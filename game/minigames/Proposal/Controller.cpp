/*
 * Runs the proposal game from level creation to verdict. Init creates the level and starts
 * StartGame, which shows the detector and opens the first control point. Each call to
 * ActivateNextControlPointTrigger moves on one point, and after the last one FinishChecking puts
 * the detector away and offers the two decision buttons. The chosen button is compared with the
 * level's isObjectReal, and one of two routines raises OnFinish or OnFail after a wait.
 */
#include "game/minigames/Proposal/Controller.h"

#include <string>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/Proposal/DetectorVisual.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

void Controller::Init(int levelIndex) {
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<Level>(_levels, levelIndex, transform(), "Proposal");
  if (!_currentLevel) return;
  // The indicator's frame count comes from the level, so it is set before StartGame enables the
  // detector.
  if (_detector && _detector->_detectorVisual)
    _detector->_detectorVisual->_timeIndicatorFillFrameCount = _currentLevel->_detectLightRaiseFrameCount;
  if (_currentLevel->_proposalObject && _proposalParentInCharacter) {
    engine::Transform* ring = _currentLevel->_proposalObject->transform();
    // The ring changes parent first, because the scale and rotation set next are local to the new
    // parent.
    ring->SetParent(_proposalParentInCharacter.Get(), true);
    ring->SetLocalScale(engine::Vector3(1.0f));
    ring->SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
  }
  if (_detector) _detector->SetInputHandler(_inputHandler.Get());
  StartRoutine(StartGame());
}

void Controller::OnDestroy() {
  // Another controller's Init may have taken over Instance; clearing it then would drop the newer
  // one.
  if (Instance.Get() == this) Instance = nullptr;
}

engine::Routine Controller::StartGame() {
  co_await engine::Wait::Seconds(StartSeconds);
  if (_radarObject) _radarObject->SetActive(true);
  if (_detector) {
    _detector->Model_Show();
    _detector->Control_Enabled();
  }
  ActivateNextControlPointTrigger();
}

// Returns null silently for an index out of range, but logs an error for an empty entry inside it.
DetectorTargetTrigger* Controller::Point(int index) const {
  if (!_currentLevel || index < 0 || static_cast<std::size_t>(index) >= _currentLevel->_detectorTargetTrigger.size()) return nullptr;
  auto* point = _currentLevel->_detectorTargetTrigger[static_cast<std::size_t>(index)].Get();
  if (!point) engine::Debug::LogError("Proposal content: level " + _currentLevel->name() + " has an empty point " + std::to_string(index));
  return point;
}

// Closes the current point and opens the next. With two points, a call at counter 0 closes point 0
// and opens point 1; the next call closes point 1, makes the counter 2 and finishes.
void Controller::ActivateNextControlPointTrigger() {
  // A negative counter means no point has been opened yet, so there is none to close.
  if (_triggerCounter >= 0)
    if (auto* current = Point(_triggerCounter)) current->DeActivate();
  ++_triggerCounter;
  const int count = _currentLevel ? static_cast<int>(_currentLevel->_detectorTargetTrigger.size()) : 0;
  if (_triggerCounter < count) {
    if (auto* next = Point(_triggerCounter)) next->Activate();
    return;
  }
  FinishChecking();
}

void Controller::FinishChecking() {
  if (_radarObject) _radarObject->SetActive(false);
  if (_detector) {
    _detector->Control_Disabled();
    if (auto* visual = _detector->_detectorVisual.Get()) {
      visual->DetectLightSet_Gray();
      visual->SetClosed();
      visual->_timeIndicatorIsOn = false;
      visual->OpenText_Fake();
    }
  }
  engine::Ref<Controller> self(this);
  // The buttons appear and the detector starts closing at the same moment, once this delay has
  // passed.
  engine::Tween::DelayedCall(gameObject(), ButtonsDelay, [self] {
    if (!self) return;
    if (self->_buttonsParent) self->_buttonsParent->SetActive(true);
    self->StartRoutine(self->HideDetector());
  });
}

// Plays the closing animation and waits before switching the object off, since doing so at once
// would cut it short. Without an animator it returns early and the object stays as it is.
engine::Routine Controller::HideDetector() {
  if (!_detector || !_detector->_openCloseAnimator) co_return;
  _detector->_openCloseAnimator->SetTrigger("Close");
  co_await engine::Wait::Seconds(HideDetectorSeconds);
  if (_detector && _detector->_objectTransform) _detector->_objectTransform->gameObject()->SetActive(false);
}

void Controller::OnDecisionButtonClicked_Real() {
  _decisionIsReal = true;
  CheckGameSuccessCondition();
}

void Controller::OnDecisionButtonClicked_Fake() {
  _decisionIsReal = false;
  CheckGameSuccessCondition();
}

// The player wins when the decision matches the ring. Calling a fake ring fake wins although the
// character turns sad and angry, while a wrong call in either direction loses with the character
// happy. A correct "real" sets no animation trigger here.
void Controller::CheckGameSuccessCondition() {
  // Hidden first, so the buttons are gone while the result plays out.
  if (_buttonsParent) _buttonsParent->SetActive(false);
  // With no level the ring counts as fake.
  const bool ringReal = _currentLevel && _currentLevel->isObjectReal;
  auto trigger = [](const engine::Ref<engine::Animator>& animator, const char* name) {
    if (animator) animator->SetTrigger(name);
  };
  if (!_decisionIsReal && !ringReal) {
    trigger(_characterAnimator, "FinishSad");
    trigger(_characterFaceAnimator, "Angry");
    StartRoutine(SuccessRoutine());
  } else if (_decisionIsReal && ringReal) {
    StartRoutine(SuccessRoutine());
  } else {
    trigger(_characterAnimator, "FinishHappy");
    trigger(_characterFaceAnimator, "Happy");
    StartRoutine(FailureRoutine());
  }
}

engine::Routine Controller::SuccessRoutine() {
  if (_gameFinished) co_return;
  // Set before the wait and shared with FailureRoutine, so whichever routine gets here first
  // decides the result and a later one ends without raising an event.
  _gameFinished = true;
  co_await engine::Wait::Seconds(SuccessSeconds);
  OnFinish.Raise();
}

engine::Routine Controller::FailureRoutine() {
  if (_gameFinished) co_return;
  _gameFinished = true;
  co_await engine::Wait::Seconds(FailureSeconds);
  OnFail.Raise();
}

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
