/*
 * Starts the controller with the level index stored by OnJustBeforeMiniGameActivated, so that hook
 * has to run first.
 */
#include "game/minigames/FindDifferences/FindDifferencesMiniGameManager.h"

#include "platform/engine/Log.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

void FindDifferencesMiniGameManager::OnJustAfterMiniGameActivated() {
  if (!_controller) {
    engine::Debug::LogError("FindDifferences content: the mini-game has no controller");
    return;
  }
  _controller->Init(_levelIndex);
  // The earlier connection is dropped so that a repeated activation still finishes once per
  // report.
  _finishConnection.Disconnect();
  _finishConnection = _controller->OnFinish.Subscribe<&FindDifferencesMiniGameManager::FinishFromController>(this);
}

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
