/*
 * Clears Instance on destruction only if it still points here, sparing a newer game.
 */
#include "game/minigames/AtomMaster/AtomMasterMinigameManager.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

void AtomMasterMinigameManager::OnDestroy() {
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
