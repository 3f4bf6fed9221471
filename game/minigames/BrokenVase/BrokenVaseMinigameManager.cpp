/*
 * Publishes the running game through Instance before activation and withdraws it on destruction.
 */
#include "game/minigames/BrokenVase/BrokenVaseMinigameManager.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

void BrokenVaseMinigameManager::OnJustBeforeMiniGameActivated(int) { Instance = this; }

void BrokenVaseMinigameManager::OnDestroy() {
  // Another game may have taken Instance since, and its entry must stay.
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
