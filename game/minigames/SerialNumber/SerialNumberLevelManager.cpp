/*
 * Runs a level from the growing shoe to the won or lost result. Initialize wires everything,
 * StartLevel opens the object and its callback starts keys and countdown, and OnSerialIDEntered
 * leads into the decision stage. There OnDrag or Release picks real or fake and OnDecided reports
 * through OnLevelComplete, unless OnTimesUp has ended the level. The _finished flag keeps later
 * drags and releases from deciding again.
 */
#include "game/minigames/SerialNumber/SerialNumberLevelManager.h"

#include <algorithm>
#include <cctype>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

namespace {

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace

// The second-stage delay hangs on the level's parent, or on the level itself when it has none. The
// parent may outlive the level, so the delayed callback tests its reference before using it.
engine::GameObject* SerialNumberLevelManager::DelayOwner() {
  auto* parent = transform()->parent();
  return parent ? parent->gameObject() : gameObject();
}

// Call this before StartLevel: PreInit shrinks the shoe to zero and records the scale it grows
// back to, and the timer is set up here but not yet started. Null arguments are tolerated, as each
// is checked before use.
void SerialNumberLevelManager::Initialize(MiniGameSystem::Input::GenericInputHandler* input, engine::Animator* endStage,
                                          engine::Animator* camera, engine::Animator* tutorial) {
  _genericInput = input;
  _endStage = endStage;
  _cameraAnimator = camera;
  _tutorialAnimator = tutorial;
  _decisionConnections.DisconnectAll();
  if (input) {
    _decisionConnections += input->OnDrag.Subscribe<&SerialNumberLevelManager::OnDrag>(this);
    _decisionConnections += input->OnRelease.Subscribe<&SerialNumberLevelManager::Release>(this);
  }
  if (_objectBehaviour) {
    _objectBehaviour->PreInit(Upper(_serialId));
    _draggedConnection = _objectBehaviour->OnDragged.Subscribe<&SerialNumberLevelManager::ExitTutorial>(this);
  }
  if (_computerController) {
    _enteredConnection = _computerController->OnSerialIDEntered.Subscribe<&SerialNumberLevelManager::OnSerialIDEntered>(this);
    _computerController->Initialize(_serialId);
  }
  if (_countdownTimerBehaviour) {
    engine::Ref<SerialNumberLevelManager> self(this);
    _countdownTimerBehaviour->Initialize(
        TimeLimit,
        [self] {
          if (self) self->OnTimesUp();
        },
        MiniGameSystem::Widgets::TimerType::SecondsOnly);
  }
}

void SerialNumberLevelManager::StartLevel() {
  if (!_objectBehaviour) return;
  engine::Ref<SerialNumberLevelManager> self(this);
  // Keys, countdown and tutorial wait for the shoe to be fully grown, so the opening animation
  // costs the player no time.
  _objectBehaviour->OpenObject([self] {
    if (!self) return;
    if (self->_computerController) self->_computerController->SetEnableKeys(true);
    if (self->_countdownTimerBehaviour) self->_countdownTimerBehaviour->StartTimer();
    if (self->_isContainingTutorial && self->_tutorialAnimator) self->_tutorialAnimator->SetTrigger("Enter");
  });
}

void SerialNumberLevelManager::ExitTutorial() {
  // The hint leaves once, at the first drag, so the connection is dropped.
  _draggedConnection.Disconnect();
  if (_isContainingTutorial && _tutorialAnimator) _tutorialAnimator->SetTrigger("Exit");
}

void SerialNumberLevelManager::OnSerialIDEntered() {
  // Dropping the connection first lets the second stage be started only once, even if the serial
  // is entered again.
  _enteredConnection.Disconnect();
  if (_computerController) {
    _computerController->SetEnableKeys(false);
    _computerController->ShowPage(_objectBehaviour && _objectBehaviour->IsFake);
  }
  if (_countdownTimerBehaviour) _countdownTimerBehaviour->StopTimer();
  engine::Ref<SerialNumberLevelManager> self(this);
  engine::Tween::DelayedCall(DelayOwner(), SecondStageAfter, [self] {
    if (!self) return;
    if (self->_cameraAnimator) self->_cameraAnimator->SetTrigger("Exit");
    if (!self->_objectBehaviour) return;
    // The arrows and the drag area appear only after the shoe has risen, so no decision can be
    // made while it is still moving up.
    self->_objectBehaviour->Dispose([self] {
      if (!self) return;
      if (self->_endStage) self->_endStage->SetTrigger("Enter");
      if (self->_genericInput) self->_genericInput->gameObject()->SetActive(true);
    });
  });
}

// A single drag event must exceed 10 pixels vertically to decide. A delta.y of 14 means fake and
// -14 means real, while 6 decides nothing and leaves the choice to a later drag or the release.
void SerialNumberLevelManager::OnDrag(const MiniGameSystem::Input::PointerData& data) {
  if (_finished) return;
  if (data.delta.y > DecisionPixels) {
    _finished = true;
    OnDecided(true);
  } else if (data.delta.y < -DecisionPixels) {
    _finished = true;
    OnDecided(false);
  }
}

void SerialNumberLevelManager::Release(const MiniGameSystem::Input::PointerData& data) {
  if (_finished) return;
  _finished = true;
  const float height = static_cast<float>(engine::Screen::height());
  // On a screen 1920 high, a release at y 1200 gives 0.625 and means fake, while y 700 gives about
  // 0.36 and means real. A height of zero counts as real and avoids the division.
  OnDecided(height > 0 && data.position.y / height >= 0.5f);
}

void SerialNumberLevelManager::OnDecided(bool isFake) {
  Dispose();
  if (isFake) {
    if (_objectBehaviour) _objectBehaviour->ThrowToCustomer();
  } else {
    if (_customerBehaviour) _customerBehaviour->PlayAnim(AnimStates::Happy);
    if (_objectBehaviour) _objectBehaviour->TakeShoe();
  }
  // Won only if the choice equals the object's truth: fake chosen for a fake, or real for a real
  // one. Without an object the level counts as lost.
  OnLevelComplete.Raise(_objectBehaviour && isFake == _objectBehaviour->IsFake);
}

void SerialNumberLevelManager::OnTimesUp() {
  // Set before the result is raised, so a drag or release that arrives afterwards is ignored.
  _finished = true;
  Dispose();
  OnLevelComplete.Raise(false);
}

void SerialNumberLevelManager::Dispose() {
  _decisionConnections.DisconnectAll();
  if (_endStage) engine::Tween::Scale(_endStage->gameObject(), engine::Vectors::Zero, EndStageOutSeconds).SetEase(engine::Ease::InBack);
}

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
