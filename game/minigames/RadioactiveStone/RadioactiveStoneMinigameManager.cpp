#include "game/minigames/RadioactiveStone/RadioactiveStoneMinigameManager.h"

#include "platform/engine/tween/Tween.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

void RadioactiveStoneMinigameManager::OnJustBeforeMiniGameDeActivated() {
  // Every tween of this game's own objects; the framework's (the game panel's, the screens')
  // are not this game's to cancel.
  engine::Tween::CancelInChildren(gameObject());
}

void RadioactiveStoneMinigameManager::OnDestroy() {
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
