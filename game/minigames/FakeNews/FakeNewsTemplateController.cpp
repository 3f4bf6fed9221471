/*
 * Turns touches into movement of the active template part. A press starts the open clip, the
 * clip's event starts the drag, drag steps shift a clamped target, and Update eases the part
 * towards it. The selected and drag flags are separate, so a finger that moves before the clip
 * ends has no effect.
 */
#include "game/minigames/FakeNews/FakeNewsTemplateController.h"

#include <algorithm>
#include <cmath>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeNews/FakeNewsMinigameManager.h"
#include "game/minigames/FakeNews/FakeNewsPaperBehaviour.h"
#include "platform/engine/Time.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

using MiniGameSystem::Managers::VibrationManager;

// The template's stage must be set before this call, since the moving part is read from its active
// place. Clearing the static flag lets the next press raise OnFirstClick again.
void FakeNewsTemplateController::Init(const LetterPlace& paperPlace, float distance, FakeNewsPaperBehaviour* paper) {
  if (auto* game = FakeNewsMinigameManager::Instance.Get()) _camBehaviour = game->CamBehaviour();
  if (_templateBehaviour) {
    if (_templateBehaviour->GetLetterPlace().stage == Stage::One) _templateBehaviour->SetIdleAnim();
    _currentTemplate = _templateBehaviour->GetLetterPlace().templatePart;
  }
  _currentPaper = paper;
  _isFirstClick = false;
  _targetOnPaper = paperPlace;
  _distanceToSnap = distance;
}

void FakeNewsTemplateController::OpenInputs() {
  if (_templateBehaviour) _currentTemplate = _templateBehaviour->GetLetterPlace().templatePart;
  _isDisabled = false;
}

void FakeNewsTemplateController::StopInputs() {
  // The press is ended here because a finger lifted while input is disabled is ignored.
  Released();
  _isDisabled = true;
}

void FakeNewsTemplateController::OnObjectSelected(const MiniGameSystem::Input::PointerData&) {
  if (_isDisabled) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
  if (_templateBehaviour) _templateBehaviour->OnSelected();
  if (_camBehaviour) _camBehaviour->Zoom(CamState::In);
  _isSelected = true;
  if (!_isFirstClick) {
    _isFirstClick = true;
    OnFirstClick.Raise();
  }
}

void FakeNewsTemplateController::StartDrag() {
  // The finger may have been lifted before the open clip reached its event; no drag starts then.
  if (!_isSelected) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::RigidImpact);
  _shouldDrag = true;
  // With the animator off, a clip cannot write over the position the drag sets.
  if (_templateBehaviour) _templateBehaviour->StopAnimator();
  // Starting from the part's present position keeps it from jumping to the target of an earlier
  // drag.
  if (_currentTemplate) _targetPosition = _currentTemplate->localPosition();
  if (_camBehaviour) _camBehaviour->Init(_currentTemplate.Get());
}

void FakeNewsTemplateController::OnObjectDragged(const MiniGameSystem::Input::PointerData& data) {
  if (_isDisabled || !_shouldDrag) return;
  // With a step of 0.004, a delta of (100, 50) lowers x by 0.4 and raises y by 0.2. The clamped
  // value is stored, so pushing past an edge builds up no excess to undo.
  _targetPosition.x = std::clamp(_targetPosition.x - data.delta.x * _stepValue, _xMinClamp, _xMaxClamp);
  _targetPosition.y = std::clamp(_targetPosition.y + data.delta.y * _stepValue, _yMinClamp, _yMaxClamp);
}

void FakeNewsTemplateController::OnObjectReleased(const MiniGameSystem::Input::PointerData&) {
  if (_isDisabled) return;
  Released();
}

void FakeNewsTemplateController::Released() {
  // Makes a second call harmless: the close clip and the zoom out are triggered once a press.
  if (!_isSelected) return;
  _shouldDrag = false;
  _isSelected = false;
  if (_templateBehaviour) _templateBehaviour->OnReleased();
  if (_camBehaviour) _camBehaviour->Zoom(CamState::Out);
}

void FakeNewsTemplateController::Update() {
  if (_isDisabled) return;
  // Tested before the part moves, so it sees the position left by the frame before; it needs no
  // finger down.
  if (_templateBehaviour && _currentPaper) _templateBehaviour->CheckIfMatch(_currentPaper->GetLetterPlace(), _distanceToSnap, _currentPaper.Get());
  if (_shouldDrag) MoveTemplate();
}

void FakeNewsTemplateController::MoveTemplate() {
  if (!_currentTemplate) return;
  const float dt = engine::Time::deltaTime();
  // At 60 frames a second and a factor of 12 this is 1 - exp(-0.2), about 0.18 seconds. _refVel
  // carries the speed from one step to the next.
  const float smoothTime = 1.0f - std::exp(-_dampenFactor * dt);
  _currentTemplate->SetLocalPosition(
      engine::Vec::SmoothDamp(_currentTemplate->localPosition(), _targetPosition, _refVel, smoothTime, dt));
}

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
