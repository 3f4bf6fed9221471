#pragma once
// The melting game on the template's root: hands the run to its controller and finishes,
// always as a success, when the controller says so. It has no fail screen and hides the
// restart button.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/MeltingGoods/Controller.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

class MeltingGoodsMiniGameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr float FinishDelay = 0.01f;

  engine::Ref<Controller> _controller;

  engine::Camera* MiniGameCamera() const override { return _controller ? _controller->_gameCamera.Get() : nullptr; }
  engine::Canvas* MiniGameCanvas() const override { return _controller ? _controller->_gameCanvas.Get() : nullptr; }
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

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
