/*
 * Connects the mini-game's activation to the controller: it starts the chosen level and listens
 * for its finish until deactivation.
 */
#include "game/minigames/SuperFakeCar/SuperFakeCarMiniGameManager.h"

#include "platform/engine/Log.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

void SuperFakeCarMiniGameManager::OnJustAfterMiniGameActivated() {
  if (!_controller) {
    engine::Debug::LogError("SuperFakeCar content: the mini-game has no controller");
    return;
  }
  _controller->Init(_levelIndex);
  // Subscribing after Init is early enough, since OnFinish is raised only after the start and
  // finish delays.
  _controller->OnFinish.Subscribe<&SuperFakeCarMiniGameManager::FinishFromController>(this);
  _subscribed = true;
}

void SuperFakeCarMiniGameManager::OnJustBeforeMiniGameDeActivated() {
  // The flag makes a deactivation without a prior subscription, or a repeated one, do nothing.
  if (!_subscribed || !_controller) return;
  _subscribed = false;
  _controller->OnFinish.Unsubscribe<&SuperFakeCarMiniGameManager::FinishFromController>(this);
}

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
