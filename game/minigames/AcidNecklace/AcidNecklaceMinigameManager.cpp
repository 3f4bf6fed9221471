#include "game/minigames/AcidNecklace/AcidNecklaceMinigameManager.h"

#include "game/minigames/AcidNecklace/AcidNecklaceGameplayManager.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

void AcidNecklaceMinigameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
  Instance = this;
  _levelIndex = levelIndex;
}

void AcidNecklaceMinigameManager::OnJustAfterMiniGameActivated() {
  if (_gameplayManager) _gameplayManager->HandleRewardedObjects();
}

void AcidNecklaceMinigameManager::OnJustBeforeMiniGameDeActivated() {
  // This game's own tweens only; the framework's (the game panel's clean-up, the screens')
  // are not this game's to cancel.
  engine::Tween::CancelInChildren(gameObject());
}

void AcidNecklaceMinigameManager::OnDestroy() {
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
