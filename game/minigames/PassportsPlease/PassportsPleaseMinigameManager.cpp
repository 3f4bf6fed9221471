/*
 * Connects one level to the score and the end of the mini-game. Activation builds the level,
 * starts it and subscribes to its two events; each stage then reports its result, and the end
 * leads to the finish or to the second-chance popup. Stages and end are held in separate
 * connection sets, so the end can be cut off alone.
 */
#include "game/minigames/PassportsPlease/PassportsPleaseMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/PassportsPlease/PassportsPleaseLevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

using MiniGameSystem::Managers::VibrationManager;

void PassportsPleaseMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  _currentLevel =
      Authoring::InstantiateLevel<PassportsPleaseLevelManager>(_levelTemplates, miniGameLevelIndex, transform(), "PassportsPlease");
  if (!_currentLevel) return;
  _currentLevel->Initialize(_cameraAnimation.Get(), _tutorialAnimation.Get());
  _levelEnd += _currentLevel->OnComplete.Subscribe<&PassportsPleaseMinigameManager::OnComplete>(this);
  _levelStages += _currentLevel->StageComplete.Subscribe<&PassportsPleaseMinigameManager::OnStageComplete>(this);
}

void PassportsPleaseMinigameManager::OnStageComplete(bool right) {
  if (right) GainScore(RightStampScore, {});
  // A wrong stamp is reported as a stage too, only without score.
  StageCompleted(right);
}

void PassportsPleaseMinigameManager::OnComplete(bool won) {
  // Dropped first, so that the end of a level is handled once.
  _levelEnd.DisconnectAll();
  if (won) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  // Two right stamps and then a wrong one pass 40, 40 and -80, a net of 0.
  GainScore(LostScore, {});
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  engine::Ref<PassportsPleaseMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
