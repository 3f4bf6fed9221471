#pragma once
// The spot-the-differences mini-game on the template's root: hands the run to its controller
// and finishes, always as a success, 0.01 s after the controller says so. It has no fail
// screen and hides the restart button.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/FindDifferences/Controller.h"
#include "platform/engine/Event.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

class FindDifferencesMiniGameManager : public MiniGameSystem::Managers::MiniGameManager {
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
  void OnJustBeforeMiniGameDeActivated() override { _finishConnection.Disconnect(); }
  void OnJustAfterMiniGameDeActivated() override {}

  void FinishFromController() { FinishMiniGame(true, FinishDelay); }

 private:
  int _levelIndex = 0;
  engine::Connection _finishConnection;
};

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
