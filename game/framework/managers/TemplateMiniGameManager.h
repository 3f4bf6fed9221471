#pragma once
// The smallest complete mini-game: no fail screen, no hidden restart button, no own key
// placement or restart system, and activation hooks that do nothing.
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGameSystem::Managers {

class TemplateMiniGameManager : public MiniGameManager {
 public:
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return false; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int /*miniGameLevelIndex*/) override {}
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}
};

}  // namespace MiniGameSystem::Managers
