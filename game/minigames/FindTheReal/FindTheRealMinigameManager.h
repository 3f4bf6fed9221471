#pragma once
// The shell-game mini-game on the template's root: every level plays the one authored scene
// (the level index is not used); the gameplay component plays it by itself.
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts {

class FindTheRealMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<FindTheRealMinigameManager> Instance;

  bool _hideRestartButton = false;
  bool _hasOwnKeyCollectionImplementation = false;
  bool _hasOwnRestartSystem = false;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return _hideRestartButton; }
  bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
  bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }
  void OnJustBeforeMiniGameActivated(int) override { Instance = this; }
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}

  void StageCompletedEvent(bool success) { StageCompleted(success); }

  void OnDestroy() override {
    if (Instance == this) Instance.Reset();
    MiniGameManager::OnDestroy();
  }
};

}  // namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts
