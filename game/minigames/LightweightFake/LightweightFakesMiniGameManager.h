#pragma once
// The lightweight game on the template's root: hands the run to its controller and finishes,
// always as a success, when the controller says so. It has no fail screen, no score of its
// own and hides the restart button.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/LightweightFake/Controller.h"

namespace MiniGames::LightweightFakes_Minigame {

class LightweightFakesMiniGameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr float FinishDelay = 0.01f;

  engine::Ref<LightweightFakesScripts::Controller> _controller;

  engine::Camera* MiniGameCamera() const override { return _controller ? _controller->GameCamera() : nullptr; }
  engine::Canvas* MiniGameCanvas() const override { return _controller ? _controller->GameCanvas() : nullptr; }
  bool HasFailScreen() const override { return false; }
  bool HideRestartButton() const override { return true; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override { _levelIndex = miniGameLevelIndex; }
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override { _finishConnection.DisconnectAll(); }
  void OnJustAfterMiniGameDeActivated() override {}

  void FinishFromController() { FinishMiniGame(true, FinishDelay); }

 private:
  int _levelIndex = 0;
  engine::ScopedConnections _finishConnection;
};

}  // namespace MiniGames::LightweightFakes_Minigame
