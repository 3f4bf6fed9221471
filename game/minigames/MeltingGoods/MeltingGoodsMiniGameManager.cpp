/*
 * Starts the controller on the stored level and then listens for its OnFinish, which ends the
 * mini-game as won. A flag set at activation tells the deactivation hook whether there is a
 * handler to remove.
 */
#include "game/minigames/MeltingGoods/MeltingGoodsMiniGameManager.h"

#include "platform/engine/Log.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

void MeltingGoodsMiniGameManager::OnJustAfterMiniGameActivated() {
  if (!_controller) {
    engine::Debug::LogError("MeltingGoods content: the mini-game has no controller");
    return;
  }
  _controller->Init(_levelIndex);
  _controller->OnFinish.Subscribe<&MeltingGoodsMiniGameManager::FinishFromController>(this);
  _subscribed = true;
}

void MeltingGoodsMiniGameManager::OnJustBeforeMiniGameDeActivated() {
  if (!_subscribed || !_controller) return;
  _subscribed = false;
  _controller->OnFinish.Unsubscribe<&MeltingGoodsMiniGameManager::FinishFromController>(this);
}

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
