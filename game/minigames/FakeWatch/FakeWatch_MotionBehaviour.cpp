/*
 * Turns finger movement into animation time for the scrub stage. InitMotion connects the input and
 * the detector, a drag marks the frame as moving, and Update adds that frame's time and passes the
 * result to the animator. Past JumpAt the input is cut off and the closing clip takes over; its
 * event reaches CompleteStage, which raises KaktirisFinished.
 */
#include "game/minigames/FakeWatch/FakeWatch_MotionBehaviour.h"

#include <glm/geometric.hpp>

#include "game/minigames/FakeWatch/FakeWatch_InputController.h"
#include "game/minigames/FakeWatch/FakeWatch_Stage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace MiniGames::FakeWatch {

void FakeWatch_MotionBehaviour::InitMotion(FakeWatch_Stage* stage) {
  _stage = stage;
  Subscribe(true);
  SetMotionTime(0);
  if (_detector) _detector->AnimEventOccuredNonParam.Subscribe<&FakeWatch_MotionBehaviour::CompleteStage>(this);
}

void FakeWatch_MotionBehaviour::Subscribe(bool subscribe) {
  // The flag keeps each handler connected once. The jump and OnDestroy both disconnect, and
  // whichever comes second returns here.
  if (!_input || subscribe == _subscribed) return;
  _subscribed = subscribe;
  if (subscribe) {
    _input->OnDragging.Subscribe<&FakeWatch_MotionBehaviour::FingerDrag>(this);
    _input->OnSelected.Subscribe<&FakeWatch_MotionBehaviour::FingerTap>(this);
    _input->OnRelease.Subscribe<&FakeWatch_MotionBehaviour::FingerReleased>(this);
  } else {
    _input->OnDragging.Unsubscribe<&FakeWatch_MotionBehaviour::FingerDrag>(this);
    _input->OnSelected.Unsubscribe<&FakeWatch_MotionBehaviour::FingerTap>(this);
    _input->OnRelease.Unsubscribe<&FakeWatch_MotionBehaviour::FingerReleased>(this);
  }
}

void FakeWatch_MotionBehaviour::OnDestroy() {
  Subscribe(false);
  if (_detector) _detector->AnimEventOccuredNonParam.Unsubscribe<&FakeWatch_MotionBehaviour::CompleteStage>(this);
}

void FakeWatch_MotionBehaviour::SetMotionTime(float value) {
  _motionTime = value;
  if (_animator) _animator->SetFloat(MotionTimeParameter, value);
}

// Only marks the frame: several drags before one Update still add a single deltaTime, so the
// length of a drag doesn't change the speed.
void FakeWatch_MotionBehaviour::FingerDrag(const engine::Vector2& delta) { _updateGo = glm::length(delta) > 0; }

void FakeWatch_MotionBehaviour::Update() {
  if (!_updateGo || _animFinished) return;
  // Drags come only when the finger moves: a drag scrubs its own frame, and a resting finger
  // holds the pose.
  _updateGo = false;
  if (_stage) _stage->CloseTutor();
  _currentTime += engine::Time::deltaTime();
  SetMotionTime(engine::Mathf::SafeDivide(_currentTime, _motionDuration, 1.0f));
  // With a duration of 1.5 s the jump comes after 1.275 s of moving frames, about 77 frames at 60
  // a second.
  if (_motionTime < JumpAt) return;
  Subscribe(false);
  if (_input) _input->gameObject()->SetActive(false);
  _animFinished = true;
  SetMotionTime(1);
  if (_animator) _animator->SetTrigger("StageTwo");
}

void FakeWatch_MotionBehaviour::CompleteStage() {
  // Disconnects before raising, so a repeat of the clip's event can't finish the stage twice.
  if (_detector) _detector->AnimEventOccuredNonParam.Unsubscribe<&FakeWatch_MotionBehaviour::CompleteStage>(this);
  KaktirisFinished.Raise();
}

}  // namespace MiniGames::FakeWatch
