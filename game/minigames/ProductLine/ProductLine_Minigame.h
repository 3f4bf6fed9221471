#pragma once
// The product line on the template's root: starts the gameplay on the level that the level
// index chooses and, on the win, adds 80 and finishes a second later. It cannot be lost.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/ProductLine/ProductLine_Gameplay.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::ProductLine {

class ProductLine_Minigame : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int WinScore = 80;
  static constexpr float FinishCallDelay = 1;
  static constexpr float FinishDelay = 0.1f;

  // The live game, from its activation until it is destroyed.
  static inline engine::Ref<ProductLine_Minigame> Instance;

  engine::Ref<engine::Camera> _miniGameCamera;
  engine::Ref<engine::Canvas> _miniGameCanvas;
  engine::Ref<ProductLine_Gameplay> _gameplay;

  engine::Camera* MiniGameCamera() const override { return _miniGameCamera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _miniGameCanvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}
  void OnDestroy() override;

  int LevelIndex() const { return _levelIndex; }
  // A stage report for authored content; no code calls it.
  void SendStageComplete() { StageCompleted(true); }

 private:
  void FinishGame(bool success);

  int _levelIndex = 0;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::ProductLine
