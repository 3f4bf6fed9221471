/*
 * Starts the controller on the chosen level once the mini-game is activated, and routes its
 * OnFinish to FinishFromController.
 */
#include "game/minigames/FakeCop/FakeCopMiniGameManager.h"

namespace MiniGames::FakeCop_Minigame::FakeCopScripts {

void FakeCopMiniGameManager::OnJustAfterMiniGameActivated() {
  if (!_controller) return;
  _controller->Init(_levelIndex);
  _finishConnection = _controller->OnFinish.Subscribe<&FakeCopMiniGameManager::FinishFromController>(this);
}

}  // namespace MiniGames::FakeCop_Minigame::FakeCopScripts
