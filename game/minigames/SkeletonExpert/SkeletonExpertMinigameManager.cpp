/*
 * Connects the mini-game's activation hooks to a level and turns the level's result into a win or
 * a loss. The before hook publishes Instance and builds the level, and the after hook initialises
 * it, so the two must run in that order. The level and its bones reach back through Instance for
 * Finish and the camera.
 */
#include "game/minigames/SkeletonExpert/SkeletonExpertMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SkeletonExpert_Minigame {

using MiniGameSystem::Managers::VibrationManager;

void SkeletonExpertMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<SkeletonExpertScripts::SkeletonExpertLevelManager>(_levels, miniGameLevelIndex, transform(),
                                                                                                 "SkeletonExpert");
}

void SkeletonExpertMinigameManager::OnJustAfterMiniGameActivated() {
  if (_currentLevel) _currentLevel->Init(_referenceImage.Get(), _buttonContainer, _camAnimator.Get());
}

void SkeletonExpertMinigameManager::OnDestroy() {
  // Cleared only if it still points here, so destroying an old manager does not wipe out a newer
  // one.
  if (Instance.Get() == this) Instance = nullptr;
  MiniGameManager::OnDestroy();
}

void SkeletonExpertMinigameManager::Finish(bool isWon) {
  if (isWon) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  GainScore(WrongCallScore, GainScoreFeedbackTypes());
  engine::Ref<SkeletonExpertMinigameManager> self(this);
  // The Ref is tested when the delay ends, in case the manager is gone by then.
  engine::Tween::DelayedCall(gameObject(), PopupDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::SkeletonExpert_Minigame
