/*
 * Connects one level to the mini-game around it. Before activation it creates the level from its
 * template, initializes it and listens to its two events. Each verdict becomes a score and a
 * completed stage, and the level's end becomes either a finish or the offer of a second chance.
 */
#include "game/minigames/CakeOrReal/CakeOrRealMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/CakeOrReal/CakeOrRealLevelManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

using MiniGameSystem::Managers::VibrationManager;

void CakeOrRealMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  _currentLevel = Authoring::InstantiateLevel<CakeOrRealLevelManager>(_levelTemplates, miniGameLevelIndex, transform(), "CakeOrReal");
  if (!_currentLevel) return;
  _currentLevel->Initialize(_inputHandler.Get(), _decisionStage.Get(), _camParent ? _camParent->transform() : nullptr);
  _currentLevel->OnComplete.Subscribe<&CakeOrRealMinigameManager::OnLevelComplete>(this);
  _currentLevel->OnStageComplete.Subscribe<&CakeOrRealMinigameManager::OnLevelStageComplete>(this);
}

void CakeOrRealMinigameManager::OnLevelStageComplete(bool right) {
  // A wrong verdict earns no score here but is still reported as a stage.
  if (right) GainScore(RightVerdictScore, {});
  StageCompleted(right);
}

void CakeOrRealMinigameManager::OnLevelComplete(bool success) {
  VibrationManager::StopContinuousHaptic();
  if (_currentLevel) {
    // Both events are released before the level is disposed of, so this ended level reports
    // nothing more to the manager.
    _currentLevel->OnComplete.Unsubscribe<&CakeOrRealMinigameManager::OnLevelComplete>(this);
    _currentLevel->OnStageComplete.Unsubscribe<&CakeOrRealMinigameManager::OnLevelStageComplete>(this);
    _currentLevel->Dispose();
  }
  if (success) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  GainScore(FailureScore, {});
  engine::Ref<CakeOrRealMinigameManager> self(this);
  // A failure doesn't finish the mini-game here: the rewarded popup opens after SecondChanceDelay,
  // if the manager still exists by then.
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
