/*
 * Runs a stage through a chain of callbacks. Initialize must come first, as it stores the input
 * handler and the rotation that the table later returns to. ActivateStage brings the boards in and
 * then opens the drag, Dispose closes it and turns the table back, and ActivateBoardInput lets the
 * boards be tapped. ShowResult follows the choice and can lead into DeactivateStage. Flags record
 * the subscriptions and the running haptic, so that repeated calls do not double them.
 */
#include "game/minigames/PictureOrReal/PictureOrRealStageController.h"

#include <cmath>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

using MiniGameSystem::Managers::VibrationManager;

void PictureOrRealStageController::Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler) {
  _inputHandler = inputHandler;
  // Taken before any drag, because Dispose uses it as the target of the turn back.
  _initRot = transform()->eulerAngles();
  if (_inputHandler && !_listeningToReleases) {
    _inputHandler->OnRelease.Subscribe<&PictureOrRealStageController::OnRelease>(this);
    _listeningToReleases = true;
  }
  for (const auto& board : {_realBoard, _fakeBoard})
    if (board) board->PreEnter();
  ListenToBoards(true);
}

void PictureOrRealStageController::ListenToBoards(bool listen) {
  // A repeated call with the same value ends here, so a board is not subscribed twice and one tap
  // raises one choice.
  if (listen == _listeningToBoards) return;
  _listeningToBoards = listen;
  for (const auto& board : {_realBoard, _fakeBoard}) {
    if (!board) continue;
    if (listen)
      board->OnSelect.Subscribe<&PictureOrRealStageController::OnBoardSelected>(this);
    else
      board->OnSelect.Unsubscribe<&PictureOrRealStageController::OnBoardSelected>(this);
  }
}

void PictureOrRealStageController::ListenToDrags(bool listen) {
  if (listen == _listeningToDrags || !_inputHandler) return;
  _listeningToDrags = listen;
  if (listen)
    _inputHandler->OnDrag.Subscribe<&PictureOrRealStageController::OnDrag>(this);
  else
    _inputHandler->OnDrag.Unsubscribe<&PictureOrRealStageController::OnDrag>(this);
}

void PictureOrRealStageController::ActivateStage(std::function<void()> onBoardsEntered) {
  gameObject()->SetActive(true);
  if (_inputHandler) _inputHandler->gameObject()->SetActive(true);
  if (_fakeBoard) _fakeBoard->EnterScene(nullptr);
  engine::Ref<PictureOrRealStageController> self(this);
  // Drags open only when the real board has arrived; the picture's own arrival is not waited for.
  // Without a real board this runs at once.
  auto entered = [self, onBoardsEntered = std::move(onBoardsEntered)] {
    if (!self) return;
    self->ListenToDrags(true);
    if (onBoardsEntered) onBoardsEntered();
  };
  if (_realBoard)
    _realBoard->EnterScene(std::move(entered));
  else
    entered();
}

void PictureOrRealStageController::OnDrag(const PointerData& data) {
  engine::Quaternion q = transform()->rotation();
  // The limit applies to the quaternion component and not to degrees; for a unit rotation about
  // the vertical axis alone, 0.3 is a turn of about 35 degrees. From 0.25, a step of 200 pixels at
  // 0.0005 asks for 0.35 and stops at 0.3.
  q.y = engine::Mathf::Clamp(q.y + data.delta.x * _rotateSpeed, -_maxRotAllowed, _maxRotAllowed);
  transform()->SetRotation(q);
  if (!_isContinousOn) {
    // The first drag event starts the haptic at zero strength and later ones only update it. It
    // ends through OnRelease or Dispose.
    VibrationManager::ContinuousHaptic(0, 0, HapticSeconds, this, false);
    _isContinousOn = true;
  } else {
    // Strength follows the turn: y at 0.15 of 0.3 gives 0.5 * 0.4 = 0.2, and the limit gives 0.4.
    // A limit of zero gives 0 instead of a division by zero.
    const float intensity = _maxRotAllowed > 0 ? std::abs(q.y) / _maxRotAllowed * 0.4f : 0.0f;
    VibrationManager::UpdateContinuousHaptic(intensity, 0.15f, HapticSeconds, false);
  }
  if (!_isFirstDragMade) {
    _isFirstDragMade = true;
    OnFirstDrag.Raise();
  }
}

void PictureOrRealStageController::OnRelease(const PointerData&) {
  if (!_isContinousOn) return;
  _isContinousOn = false;
  VibrationManager::StopContinuousHaptic();
}

void PictureOrRealStageController::Dispose(std::function<void()> onDisposed) {
  ListenToDrags(false);
  // The finger may still be down, and once the handler is switched off below, its release cannot
  // be counted on to stop the haptic.
  if (_isContinousOn) {
    _isContinousOn = false;
    VibrationManager::StopContinuousHaptic();
  }
  if (_inputHandler) _inputHandler->gameObject()->SetActive(false);
  engine::Tween::RotateTo(gameObject(), engine::Quat::Euler(_initRot), TurnBackSeconds)
      .SetOnComplete([onDisposed = std::move(onDisposed)] {
        if (onDisposed) onDisposed();
      });
}

// The boards do not take taps yet: this closes the drag and turns the table back, and
// ActivateBoardInput has to follow.
void PictureOrRealStageController::ActivateBoardSelection(std::function<void()> onActivated) { Dispose(std::move(onActivated)); }

void PictureOrRealStageController::ActivateBoardInput() {
  for (const auto& board : {_realBoard, _fakeBoard})
    if (board) board->_isEnabled = true;
}

void PictureOrRealStageController::OnBoardSelected(bool isFake, bool isLowerOne) {
  // The first tap wins. The flag is not reset in this class, so a stage gives one choice in its
  // lifetime.
  if (_selectionMade) return;
  _selectionMade = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  ListenToBoards(false);
  for (const auto& board : {_realBoard, _fakeBoard})
    if (board) board->DectivateInput();
  OnBoardSelect.Raise(isFake, isLowerOne);
}

// The picture reacts at once and the rest follows after ResultDelay. With alsoDeactivate true and
// isGameFinished false the stage leaves and DeactivateStage makes the callback; in the other cases
// the callback is made directly and the boards stay.
void PictureOrRealStageController::ShowResult(std::function<void()> onShowedResult, bool alsoDeactivate, bool isGameFinished) {
  if (_fakeBoard) {
    if (alsoDeactivate) {
      _fakeBoard->ShowStampMark();
    } else {
      // The picture shakes its head: to one side and then to the other.
      const float yaw = transform()->eulerAngles().y;
      engine::Ref<PictureOrRealBoardBehaviour> fake(_fakeBoard);
      auto euler = _fakeBoard->transform()->eulerAngles();
      // With the table at yaw 0 the picture turns to 40 and then to -40 degrees. The two turns of
      // 0.5 s together fill the 1 s of ResultDelay.
      euler.y = yaw + ShakeDegrees;
      engine::Tween::Rotate(fake->gameObject(), euler, ShakeSeconds).SetOnComplete([fake, euler, yaw] {
        if (!fake) return;
        auto back = euler;
        back.y = yaw - ShakeDegrees;
        engine::Tween::Rotate(fake->gameObject(), back, ShakeSeconds);
      });
    }
  }
  engine::Ref<PictureOrRealStageController> self(this);
  engine::Tween::DelayedCall(gameObject(), ResultDelay, [self, onShowedResult = std::move(onShowedResult), alsoDeactivate, isGameFinished] {
    if (!self) return;
    if (self->_realBoard) self->_realBoard->DeactivateBackground(nullptr);
    auto done = [self, onShowedResult, alsoDeactivate, isGameFinished] {
      if (!self) return;
      if (!isGameFinished && alsoDeactivate)
        self->DeactivateStage(onShowedResult);
      else if (onShowedResult)
        onShowedResult();
    };
    // Only the picture's background is waited for; the real board's goes at the same time.
    if (self->_fakeBoard)
      self->_fakeBoard->DeactivateBackground(std::move(done));
    else
      done();
  });
}

void PictureOrRealStageController::DeactivateStage(std::function<void()> onExit) {
  // Called before the boards start to leave, so whatever it starts overlaps their exit. The stage
  // object is switched off only when the real board is out.
  if (onExit) onExit();
  if (_fakeBoard) _fakeBoard->ExitScene(nullptr);
  engine::Ref<PictureOrRealStageController> self(this);
  auto left = [self] {
    if (self) self->gameObject()->SetActive(false);
  };
  if (_realBoard)
    _realBoard->ExitScene(std::move(left));
  else
    left();
}

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
