/*
 * Plays one level from start to end. Activation builds the level, subscribes to its events and
 * gives it the shared input, button and hand. Its events then drive the score and the stage
 * reports until OnFinished disposes of it and picks one of two endings.
 */
#include "game/minigames/PictureOrReal/PictureOrRealMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/PictureOrReal/PictureOrRealLevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

using MiniGameSystem::Managers::VibrationManager;

void PictureOrRealMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  _currentLevel = Authoring::InstantiateLevel<PictureOrRealLevelManager>(_levelTemplates, miniGameLevelIndex, transform(), "PictureOrReal");
  if (!_currentLevel) return;
  // The handlers are in place before Initialize, so an event raised during set-up is not missed.
  _currentLevel->OnCompleted.Subscribe<&PictureOrRealMinigameManager::OnFinished>(this);
  _currentLevel->OnDecideButtonClicked.Subscribe<&PictureOrRealMinigameManager::OnDecided>(this);
  _currentLevel->StageComplete.Subscribe<&PictureOrRealMinigameManager::OnStageComplete>(this);
  _currentLevel->Initialize(_inputHandler.Get(), _decideButton.Get(), _tutorialHand.Get());
}

void PictureOrRealMinigameManager::OnStageComplete(bool success) {
  // A failed stage changes no score here; the deduction is made in OnFinished.
  if (success) GainScore(PictureStampedScore, {});
  StageCompleted(success);
}

void PictureOrRealMinigameManager::OnFinished(bool success) {
  if (_currentLevel) {
    _currentLevel->OnCompleted.Unsubscribe<&PictureOrRealMinigameManager::OnFinished>(this);
    _currentLevel->OnDecideButtonClicked.Unsubscribe<&PictureOrRealMinigameManager::OnDecided>(this);
    _currentLevel->Dispose();
  }
  VibrationManager::StopContinuousHaptic();
  if (success) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  // The negative gain lowers the score: after two stamped pictures the gains sum to 40 + 40 - 80 =
  // 0.
  GainScore(RealStampedScore, {});
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  // The call comes 0.7 s later, when this object may be gone, so the lambda tests a Ref.
  engine::Ref<PictureOrRealMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
