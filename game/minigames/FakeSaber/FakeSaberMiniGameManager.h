#pragma once
// The packing game on the template's root: hands the run to its controller and finishes,
// always as a success, when the controller says so. No fail screen; the restart button hidden.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/FakeSaber/Controller.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

class FakeSaberMiniGameManager : public MiniGameSystem::Managers::MiniGameManager {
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
  void OnJustBeforeMiniGameDeActivated() override { _finish.DisconnectAll(); }
  void OnJustAfterMiniGameDeActivated() override {}

  void FinishFromController() { FinishMiniGame(true, FinishDelay); }

 private:
  int _levelIndex = 0;
  engine::ScopedConnections _finish;
};

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
