/*
 * Advances a clock frame by frame while two flags allow it. Drags and releases steer _updateGo;
 * _wait is set when a step is reached and cleared only by the crate's animation event, so
 * scrubbing during the crate's own animation has no effect on the pose. The crate stage learns of
 * the end through KaktirisFinished.
 */
#include "game/minigames/Fakeantics/Fakeantics_MotionController.h"

#include <glm/geometric.hpp>

#include "game/minigames/Fakeantics/Fakeantics_Input.h"
#include "game/minigames/Fakeantics/Fakeantics_Stage.h"
#include "platform/engine/Time.h"

namespace MiniGames::Fakeantics {

void Fakeantics_MotionController::InitMotion(Fakeantics_CrateStage* stage, Fakeantics_InputSimple* input) {
  _stage = stage;
  // Without this a repeated InitMotion would leave the earlier input connected as well.
  _connections.DisconnectAll();
  if (input) {
    _connections += input->OnDragging.Subscribe<&Fakeantics_MotionController::FingerDrag>(this);
    _connections += input->OnSelected.Subscribe<&Fakeantics_MotionController::FingerTap>(this);
    _connections += input->OnRelease.Subscribe<&Fakeantics_MotionController::FingerReleased>(this);
  }
  SetMotionTime(0);
  if (_detector) _connections += _detector->AnimEventOccuredNonParam.Subscribe<&Fakeantics_MotionController::MotionTimeAgain>(this);
}

void Fakeantics_MotionController::SetMotionTime(float value) {
  _motionTime = value;
  if (_motionAnimator) _motionAnimator->SetFloat(MotionTimeParameter, value);
}

void Fakeantics_MotionController::FingerDrag(const engine::Vector2& delta) { _updateGo = glm::length(delta) > 0; }

void Fakeantics_MotionController::MotionTimeAgain() {
  SetMotionTime(0);
  _currentTime = 0;
  _updateGo = true;
  _wait = false;
}

void Fakeantics_MotionController::Update() {
  if (!_updateGo || _wait) return;
  _currentTime += engine::Time::deltaTime();
  SetMotionTime(engine::Mathf::SafeDivide(_currentTime, _motionDuration, 1.0f));
  // With a _motionDuration of 2 s the value reaches 0.8 after 1.6 s of scrubbing, and the step
  // counts in that frame.
  if (_motionTime < StepAt) return;
  // Holds the pose where it is until MotionTimeAgain; otherwise the next frame would write a value
  // near 0, as the clock restarts below.
  _wait = true;
  _currentTime = 0;
  if (_motionAnimator) _motionAnimator->SetTrigger("Next");
  ++_currentIndex;
  // The test for equality lets the event fire at one count only: with 3 steps, a fourth pass would
  // raise nothing.
  if (_currentIndex == _stageCount) {
    SetMotionTime(1);
    KaktirisFinished.Raise();
  }
}

}  // namespace MiniGames::Fakeantics
