/*
 * Connects the framework's activation hooks to the level and turns the level's result into a
 * finish or a second chance. The level is built before activation, gets its shared animators and
 * input manager just after it, and starts on the first touch. Finish is the way back from the
 * level.
 */
#include "game/minigames/TimberPhotoChecker/TimberPhotoCheckerMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/TimberPhotoChecker/TimberLevelManager.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

using MiniGameSystem::Managers::VibrationManager;

void TimberPhotoCheckerMinigameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
  // The eraser's camera lookup and the level's FinishGame both reach the game through this
  // reference; while it is empty they get no camera and report no result.
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<TimberLevelManager>(_levels, levelIndex, transform(), "TimberPhotoChecker");
}

void TimberPhotoCheckerMinigameManager::OnJustAfterMiniGameActivated() {
  if (_startTutorial) {
    _startTutorial->RegisterFirstTouch();
    _startTutorial->OnFirstTouch.Subscribe<&TimberPhotoCheckerMinigameManager::LateStartGame>(this);
  }
  if (_tutorialHand) _tutorialHand->SetTrigger("Enter");
  if (_currentLevel) _currentLevel->Init(_inputManager.Get(), _camAnimator.Get(), _tutorialHand.Get());
}

void TimberPhotoCheckerMinigameManager::LateStartGame(const MiniGameSystem::Input::PointerData&) {
  if (_startTutorial) {
    // Dropped at the first touch, so later touches cannot start the level again.
    _startTutorial->OnFirstTouch.Unsubscribe<&TimberPhotoCheckerMinigameManager::LateStartGame>(this);
    _startTutorial->gameObject()->SetActive(false);
  }
  if (_tutorialHand) _tutorialHand->SetTrigger("Exit");
  if (_currentLevel) _currentLevel->LateStart();
}

void TimberPhotoCheckerMinigameManager::Finish(bool isWon) {
  if (isWon) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  // The popup waits 2 seconds, so the callback checks that the game still exists before it opens
  // anything.
  engine::Ref<TimberPhotoCheckerMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), PopupDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

void TimberPhotoCheckerMinigameManager::OnDestroy() {
  // Cleared only while it still points here, so a newer game that has taken the place keeps it.
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
