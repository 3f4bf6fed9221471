/*
 * Ties the level to the game's activation: the hook before it publishes Instance and builds the
 * level, and the hook after it starts the level. The order matters, because the level's Init finds
 * the countdown through Instance.
 */
#include "game/minigames/FakeNews/FakeNewsMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeNews/FakeNewsLevelManager.h"
#include "game/minigames/MiniGameAuthoring.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

using MiniGameSystem::Managers::VibrationManager;

void FakeNewsMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<FakeNewsLevelManager>(_levels, miniGameLevelIndex, transform(), "FakeNews");
}

void FakeNewsMinigameManager::OnJustAfterMiniGameActivated() {
  if (_currentLevel) _currentLevel->Init();
}

void FakeNewsMinigameManager::OnDestroy() {
  // Cleared only while it still points here, so a game destroyed late does not wipe out its
  // successor's entry.
  if (Instance.Get() == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

void FakeNewsMinigameManager::Finish() {
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  FinishMiniGame(true, FinishDelay);
}

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
