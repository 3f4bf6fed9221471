#pragma once
// The atom master mini-game on the template's root: every level plays the same authored
// atoms (the level index is not read). It has a fail screen, no score and no stages of its own.
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

class AtomMasterGameplayManager;

class AtomMasterMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<AtomMasterMinigameManager> Instance;

  bool _hideRestartButton = false;
  bool _hasOwnKeyCollectionImplementation = false;
  bool _hasOwnRestartSystem = false;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  // Not read by the game: the tests' and the player's way to the gameplay.
  engine::Ref<AtomMasterGameplayManager> _gameplayManager;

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

  // For authored events; nothing in code calls it.
  void StageCompletedEvent(bool success) { StageCompleted(success); }

  void OnDestroy() override;
};

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
