#pragma once
// The acid necklace mini-game on the template's root: every level plays the same authored pair
// of necklaces (the level index is kept, not read). It has a fail screen and no stages.
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

class AcidNecklaceGameplayManager;

class AcidNecklaceMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<AcidNecklaceMinigameManager> Instance;

  bool _hideRestartButton = false;
  bool _hasOwnKeyCollectionImplementation = false;
  bool _hasOwnRestartSystem = false;
  engine::Ref<AcidNecklaceGameplayManager> _gameplayManager;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  int _levelIndex = 0;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return _hideRestartButton; }
  bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
  bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override;
  void OnJustAfterMiniGameDeActivated() override {}

  void OnDestroy() override;
};

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
