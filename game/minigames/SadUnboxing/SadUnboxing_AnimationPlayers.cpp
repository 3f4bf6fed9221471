/*
 * Runs one step from Activate to Finalize: a tap ends it at once, while a drag step reads the
 * input's clock each frame until enough of the motion has been scrubbed. stageRunning gates both,
 * so taps and frames outside a running step do nothing.
 */
#include "game/minigames/SadUnboxing/SadUnboxing_AnimationPlayers.h"

#include "game/framework/managers/VibrationManager.h"

namespace MiniGames::SadUnboxing {

using MiniGameSystem::Managers::VibrationManager;

void SadUnboxing_AnimationPlayers::Activate() {
  stageRunning = true;
  ShowTutorial(true);
  if (playWithTap && _collider) _collider->SetEnabled(true);
  if (playWithDrag && _input) {
    _input->ResetForStart();
    _drag.DisconnectAll();
    _drag += _input->OnDragging.Subscribe<&SadUnboxing_AnimationPlayers::Drag>(this);
  }
}

void SadUnboxing_AnimationPlayers::OnObjectSelected(const PointerData&) {
  if (stageRunning && playWithTap) Finalize();
}

void SadUnboxing_AnimationPlayers::Drag() {
  if (_tutorial && _tutorial->activeSelf()) _tutorial->SetActive(false);
}

void SadUnboxing_AnimationPlayers::Update() {
  if (!stageRunning || !playWithDrag || !_input) return;
  // A fraction of _animDuration, which must not be zero: with a duration of 2, 1 s of scrubbing
  // gives 0.5 and 1.8 s gives 0.9, which ends the step.
  _time = _input->CurrentTime / _animDuration;
  if (_mainAnimator) _mainAnimator->SetFloat(MotionTimeParameter, _time);
  if (_time > MOTION_TIME_ACCEPT) {
    // Snaps the motion to its end, as the step completes with some of it still unplayed.
    if (_mainAnimator) _mainAnimator->SetFloat(MotionTimeParameter, 1);
    Finalize();
  }
}

void SadUnboxing_AnimationPlayers::Finalize() {
  stageRunning = false;
  if (_mainAnimator) _mainAnimator->SetTrigger(_nextAnimationTrigger);
  ShowTutorial(false);
  if (playWithTap) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
    if (_collider) _collider->SetEnabled(false);
  }
  if (playWithDrag) {
    _time = 0;
    _drag.DisconnectAll();
    if (_input) {
      _input->ResetForEnd();
      _input->gameObject()->SetActive(false);
    }
  }
}

}  // namespace MiniGames::SadUnboxing
