/*
 * Builds the level just before activation and starts it just after, then turns its stages into
 * score and the player's call into a win or a second chance. Without a level, starting and calling
 * do nothing. _isFinish lets a single call through.
 */
#include "game/minigames/DNAPuzzle/DNAPuzzleMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::DNAPuzzle_Minigame {

using MiniGameSystem::Managers::VibrationManager;

void DNAPuzzleMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  _currentLevel = Authoring::InstantiateLevel<DNAPuzzleScripts::DNAPuzzleLevelManager>(_levelTemplates, miniGameLevelIndex, transform(), "DNAPuzzle");
  if (!_currentLevel) return;
  _currentLevel->Initialize(_camera ? _camera->transform() : nullptr, _endDecisionAnimator.Get());
  // A level built earlier must not go on reporting stages beside the new one.
  _levelEvents.DisconnectAll();
  _levelEvents += _currentLevel->StageCompleted.Subscribe<&DNAPuzzleMinigameManager::OnStage>(this);
}

void DNAPuzzleMinigameManager::OnJustAfterMiniGameActivated() {
  if (_currentLevel) _currentLevel->StartLevel();
}

void DNAPuzzleMinigameManager::OnStage(bool success) {
  if (success) GainScore(PlacementScore, GainScoreFeedbackTypes());
  StageCompleted(success);
}

void DNAPuzzleMinigameManager::ButtonClicked(bool isFake) {
  if (_isFinish || !_currentLevel) return;
  // Set at once, so a second tap during the 1.2 s delay cannot pay or cost again.
  _isFinish = true;
  if (_endDecisionAnimator) _endDecisionAnimator->SetTrigger(isFake ? "FakeTap" : "RealTap");
  _currentLevel->PlayCustomerAnim(isFake);
  OnFinish(_currentLevel->IsObjectFake == isFake);
}

void DNAPuzzleMinigameManager::OnFinish(bool success) {
  if (success) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  // The cost is taken now, ahead of the popup: four right placements earn 4 x 20 = 80, and a wrong
  // call brings that back to 0.
  GainScore(WrongCallScore, GainScoreFeedbackTypes());
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  engine::Ref<DNAPuzzleMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), PopupDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::DNAPuzzle_Minigame
