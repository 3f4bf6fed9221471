/*
 * Starts the controller on the level index stored before activation and ties its OnFinish to the
 * manager's own finish; dropping earlier connections first keeps a repeated activation from
 * finishing twice.
 */
#include "game/minigames/LightweightFake/LightweightFakesMiniGameManager.h"

#include "platform/engine/Log.h"

namespace MiniGames::LightweightFakes_Minigame {

void LightweightFakesMiniGameManager::OnJustAfterMiniGameActivated() {
  if (!_controller) {
    engine::Debug::LogError("LightweightFake content: the mini-game has no controller");
    return;
  }
  _controller->Init(_levelIndex);
  _finishConnection.DisconnectAll();
  _finishConnection += _controller->OnFinish.Subscribe<&LightweightFakesMiniGameManager::FinishFromController>(this);
}

}  // namespace MiniGames::LightweightFakes_Minigame
