#pragma once
// The watch inspection on the template's root: starts the gameplay on the level record that
// the mini-game level index picks, and turns the verdict into a score of +80 or -80 and, a
// second later, the finish or the second-chance popup.
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FakeWatch {

class FakeWatch_Gameplay;

class FakeWatch_Minigame : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int VerdictScore = 80;
  static constexpr float VerdictDelay = 1.0f;
  static constexpr float FinishDelay = 0.1f;

  // The live game; empty once it is gone.
  static FakeWatch_Minigame* Instance() { return _instance.Get(); }

  engine::Ref<engine::Camera> _miniGameCamera;
  engine::Ref<engine::Canvas> _miniGameCanvas;
  engine::Ref<FakeWatch_Gameplay> _gameplay;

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

  // Unbound: no code or content calls it.
  void SendStageComplete() { StageCompleted(true); }
  int LevelIndex() const { return _levelIndex; }

 private:
  void FinishGame(bool success);

  static inline engine::Ref<FakeWatch_Minigame> _instance;
  int _levelIndex = 0;
};

}  // namespace MiniGames::FakeWatch
