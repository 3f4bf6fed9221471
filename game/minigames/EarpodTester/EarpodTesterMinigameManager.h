#pragma once
// The earpod mini-game on the template's root: every level plays the same authored box
// of earpods (the level index is not read). It has a fail screen and no stages.
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

class EarpodTesterGameplayManager;

class EarpodTesterMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<EarpodTesterMinigameManager> Instance;

  bool _hideRestartButton = false;
  bool _hasOwnKeyCollectionImplementation = false;
  bool _hasOwnRestartSystem = false;
  engine::Ref<EarpodTesterGameplayManager> _gameplayManager;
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
  void OnJustBeforeMiniGameDeActivated() override;
  void OnJustAfterMiniGameDeActivated() override {}

  void OnDestroy() override;
};

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
