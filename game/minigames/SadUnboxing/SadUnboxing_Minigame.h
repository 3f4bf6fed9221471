#pragma once
// The unboxing on the template's root: plays the level that the level index picks (wrapping;
// the levels are the game's children and the others are switched off before activation). A
// right call earns 80 and finishes 1 s later after 0.1 s; a wrong one costs 80 and opens the
// second chance 0.75 s later. No stages.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/SadUnboxing/SadUnboxing_Gameplay.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::SadUnboxing {

class SadUnboxing_Minigame : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int CallScore = 80;
  static constexpr float WinDelay = 1, FinishDelay = 0.1f, PopupDelay = 0.75f;

  // The live manager, from its before-activation hook until it is destroyed.
  static inline engine::Ref<SadUnboxing_Minigame> Instance;

  engine::Ref<engine::Camera> _miniGameCamera;
  engine::Ref<engine::Canvas> _miniGameCanvas;
  engine::Ref<SadUnboxing_Gameplay> _gameplay;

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

  void FinishGame(bool success);

 private:
  int _levelIndex = 0;
  engine::ScopedConnections _finished;
};

}  // namespace MiniGames::SadUnboxing
