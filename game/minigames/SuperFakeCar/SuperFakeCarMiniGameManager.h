#pragma once
// The car inspection on the template's root: hands the run to its controller and finishes,
// always as a success, when the controller says so. It has no fail screen and hides the
// restart button.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/SuperFakeCar/Controller.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

class SuperFakeCarMiniGameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr float FinishDelay = 0.01f;

  engine::Ref<Controller> _controller;

  engine::Camera* MiniGameCamera() const override { return _controller ? _controller->GameCamera() : nullptr; }
  engine::Canvas* MiniGameCanvas() const override { return _controller ? _controller->GameCanvas() : nullptr; }
  bool HasFailScreen() const override { return false; }
  bool HideRestartButton() const override { return true; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { _levelIndex = miniGameLevelIndex; }
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override;
  void OnJustAfterMiniGameDeActivated() override {}

  void FinishFromController() { FinishMiniGame(true, FinishDelay); }

 private:
  int _levelIndex = 0;
  bool _subscribed = false;
};

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
