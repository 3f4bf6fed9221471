/*
 * Starts the controller on the stored level index and listens for its finish.
 */
#include "game/minigames/FakeSaber/FakeSaberMiniGameManager.h"

#include "platform/engine/Log.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

void FakeSaberMiniGameManager::OnJustAfterMiniGameActivated() {
  if (!_controller) {
    engine::Debug::LogError("FakeSaber content: the mini-game has no controller");
    return;
  }
  _controller->Init(_levelIndex);
  // Dropping earlier connections first keeps a repeated activation from finishing the game twice.
  _finish.DisconnectAll();
  _finish += _controller->OnFinish.Subscribe<&FakeSaberMiniGameManager::FinishFromController>(this);
}

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
