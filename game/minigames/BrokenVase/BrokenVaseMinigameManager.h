#pragma once
// The vase mini-game on the template's root: every level plays the same authored row of vases
// (the level index is not read); the row starts itself when its objects first run, and the
// hooks only register the running game. It has a fail screen and sends no stage event.
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

class BrokenVaseGameplayManager;

class BrokenVaseMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<BrokenVaseMinigameManager> Instance;

  bool _hideRestartButton = false;
  bool _hasOwnKeyCollectionImplementation = false;
  bool _hasOwnRestartSystem = false;
  engine::Ref<BrokenVaseGameplayManager> _gameplayManager;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return _hideRestartButton; }
  bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
  bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}

  // Forwards to StageCompleted; nothing is bound to it, so the game sends no stage event.
  void StageCompletedEvent(bool success) { StageCompleted(success); }

  void OnDestroy() override;
};

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
