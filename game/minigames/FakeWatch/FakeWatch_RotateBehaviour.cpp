/*
 * Steers the watch by keeping a target pose apart from the actual one. Drags only rewrite
 * _targetRotation, and Update turns the transform towards it, so the watch goes on easing after
 * the finger stops. InitMotion has to run first: it records the starting pose and lets Update
 * work.
 */
#include "game/minigames/FakeWatch/FakeWatch_RotateBehaviour.h"

#include <cmath>

#include "game/minigames/FakeWatch/FakeWatch_InputController.h"
#include "game/minigames/FakeWatch/FakeWatch_Stage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace MiniGames::FakeWatch {

void FakeWatch_RotateBehaviour::InitMotion(FakeWatch_RotateStage* stage) {
  _stage = stage;
  // Both start at the current pose, so the watch stays still until the first drag.
  _initialRotation = _targetRotation = transform()->localEulerAngles();
  if (_input) {
    _input->gameObject()->SetActive(true);
    _input->SetInitialRatio(InitialRatio);
    if (!_subscribed) {
      _subscribed = true;
      _input->DragRotate.Subscribe<&FakeWatch_RotateBehaviour::FingerDrag>(this);
      _input->OnSelected.Subscribe<&FakeWatch_RotateBehaviour::FingerSelected>(this);
      _input->OnRelease.Subscribe<&FakeWatch_RotateBehaviour::FingerReleased>(this);
    }
  }
  _updateGo = true;
}

void FakeWatch_RotateBehaviour::OnDestroy() {
  if (!_input || !_subscribed) return;
  _input->DragRotate.Unsubscribe<&FakeWatch_RotateBehaviour::FingerDrag>(this);
  _input->OnSelected.Unsubscribe<&FakeWatch_RotateBehaviour::FingerSelected>(this);
  _input->OnRelease.Unsubscribe<&FakeWatch_RotateBehaviour::FingerReleased>(this);
}

void FakeWatch_RotateBehaviour::FingerDrag(const engine::Vector2& ratio) {
  if (_stage) _stage->WatchTurned();
  const float midV = (_downAngle + _upAngle) / 2;
  const float midH = (_leftAngle + _rightAngle) / 2;
  // With limits of -30 and 30, midV is 0 and the half range is 30, so a ratio.y of 0.5 adds 15
  // degrees to the starting tilt.
  _targetRotation.x = _initialRotation.x + midV + ratio.y * std::fabs(_downAngle - midV);
  // Not relative to the starting pose: with limits of -50 and 50, a ratio.x of 0.5 gives -25
  // degrees.
  _targetRotation.y = midH - ratio.x * std::fabs(_leftAngle - midH);
}

void FakeWatch_RotateBehaviour::Update() {
  if (!_updateGo) return;
  // At 60 frames a second each frame covers 4/60, about 7 %, of the angle left, so the turn slows
  // as it nears the target.
  transform()->SetLocalRotation(engine::Quat::Slerp(transform()->localRotation(), engine::Quat::Euler(_targetRotation),
                                                    TurnFactor * engine::Time::deltaTime()));
}

}  // namespace MiniGames::FakeWatch
