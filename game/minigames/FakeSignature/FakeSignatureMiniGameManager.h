#pragma once
// The signature-scraping mini-game on the template's root: hands the level index to its
// controller after activation and finishes as succeeded when the controller reports the end.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/FakeSignature/Controller.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

class FakeSignatureMiniGameManager : public MiniGameSystem::Managers::MiniGameManager {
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

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
