#pragma once
// The unfinished lighter game on its template's root: it shows the level the index picks and
// would score and finish when its gameplay says so (+80 and the finish 1 s later, or -80 and
// the second chance 0.75 s later), but nothing in the game ends a run.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/Lighter/Lighter_Gameplay.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::Lighter {

class Lighter_Minigame : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int CallScore = 80;
  static constexpr float WinDelay = 1, FinishDelay = 0.1f, PopupDelay = 0.75f;

  static inline engine::Ref<Lighter_Minigame> Instance;

  engine::Ref<engine::Camera> _miniGameCamera;
  engine::Ref<engine::Canvas> _miniGameCanvas;
  engine::Ref<Lighter_Gameplay> _gameplay;

  engine::Camera* MiniGameCamera() const override { return _miniGameCamera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _miniGameCanvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override {
    Instance = this;
    _levelIndex = miniGameLevelIndex;
  }
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}
  void OnDestroy() override;

  // Unbound.
  void SendStageComplete() { StageCompleted(true); }
  void FinishGame(bool isSuccess);

 private:
  int _levelIndex = 0;
  engine::ScopedConnections _finished;
};

}  // namespace MiniGames::Lighter
