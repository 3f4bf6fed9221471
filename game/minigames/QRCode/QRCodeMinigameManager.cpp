/*
 * Ties the level to the mini-game's life cycle. The before-activation hook publishes Instance and
 * creates the level, but the level is only initialised when the camera clip's event arrives, so
 * its reader is not connected to the input during the opening. The level reports back through
 * Instance, calling Finish with the result.
 */
#include "game/minigames/QRCode/QRCodeMinigameManager.h"

#include <functional>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/AnimationEventHandlers.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

using MiniGameSystem::Managers::VibrationManager;

void QRCodeMinigameManager::Awake() {
  if (!_camera) return;
  engine::Ref<QRCodeMinigameManager> self(this);
  // Registered with this as the owner; OnDestroy passes the same camera object, event and owner to
  // remove it.
  engine::AnimationEventHandlers::Register(_camera->gameObject(), CamAnimationEndEvent, this, std::function<void()>([self] {
                                             if (self) self->OnAfterCamAnimation();
                                           }));
}

void QRCodeMinigameManager::OnDestroy() {
  if (_camera) engine::AnimationEventHandlers::Unregister(_camera->gameObject(), CamAnimationEndEvent, this);
  // Cleared only if it still points here, so a game activated later keeps its own Instance.
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

void QRCodeMinigameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<QRCodeLevelManager>(_levels, levelIndex, transform(), "QRCode");
}

void QRCodeMinigameManager::OnJustAfterMiniGameActivated() {
  if (!_inputHandler) return;
  _inputHandler->RegisterFirstTouch();
  // Dropping the old connection first leaves a single one if activation runs again.
  _firstTouch.Disconnect();
  _firstTouch = _inputHandler->OnFirstTouch.Subscribe<&QRCodeMinigameManager::FirstTouch>(this);
}

void QRCodeMinigameManager::FirstTouch(const PointerData&) {
  if (_tutorialHand) _tutorialHand->SetActive(false);
}

void QRCodeMinigameManager::OnAfterCamAnimation() {
  if (_currentLevel) _currentLevel->Init(_inputHandler.Get(), _cameraController.Get());
  // The opening clip is over; from here the follow code moves the camera.
  if (_cameraController && _cameraController->animator) _cameraController->animator->SetEnabled(false);
}

void QRCodeMinigameManager::Finish(bool isWon) {
  if (isWon) {
    VibrationManager::Vibrate(engine::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  // The penalty is taken before the popup: two right answers and a wrong one pass 40, 40 and -80
  // to GainScore.
  GainScore(WrongAnswerScore, {});
  VibrationManager::Vibrate(engine::HapticTypes::Failure);
  engine::Ref<QRCodeMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
