#include "game/minigames/EarpodTester/EarpodTesterMinigameManager.h"

#include "platform/engine/tween/Tween.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

void EarpodTesterMinigameManager::OnJustBeforeMiniGameActivated(int) { Instance = this; }

void EarpodTesterMinigameManager::OnJustBeforeMiniGameDeActivated() {
  // This game's own tweens only; the framework's (the game panel's clean-up, the screens')
  // are not this game's to cancel.
  engine::Tween::CancelInChildren(gameObject());
}

void EarpodTesterMinigameManager::OnDestroy() {
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
