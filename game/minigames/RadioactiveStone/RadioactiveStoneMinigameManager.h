#pragma once
// The radioactive-stone mini-game on the template's root: one authored setup for every level
// (the level index is not used); the gameplay component plays it by itself. At deactivation
// it cancels the tweens of its own objects, never the framework's.
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

class RadioactiveStoneMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  // The tutorial hand's animated object.
  struct Tutorial {
    engine::Ref<engine::GameObject> _hand;
    void Show() const {
      if (_hand) _hand->SetActive(true);
    }
    void Close() const {
      if (_hand) _hand->SetActive(false);
    }
  };

  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<RadioactiveStoneMinigameManager> Instance;

  bool _hideRestartButton = false;
  bool _hasOwnKeyCollectionImplementation = false;
  bool _hasOwnRestartSystem = false;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  Tutorial TutorialHandler;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return _hideRestartButton; }
  bool HasOwnKeyCollectionImplementation() const override { return _hasOwnKeyCollectionImplementation; }
  bool HasOwnRestartSystem() const override { return _hasOwnRestartSystem; }
  void OnJustBeforeMiniGameActivated(int) override { Instance = this; }
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override;
  void OnJustAfterMiniGameDeActivated() override {}

  void StageComplete(bool success) { StageCompleted(success); }

  void OnDestroy() override;
};

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
