#pragma once
// The jewel inspection on the template's root: starts the gameplay on the level that the
// mini-game level index picks and turns the verdict into +80 or -80 and then the finish (1 s
// later, 0.1 s delay) or the second-chance popup (0.75 s later).
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FakeJewel {

class FakeJewel_Gameplay;

class FakeJewel_Minigame : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int VerdictScore = 80;
  static constexpr float SuccessDelay = 1.0f;
  static constexpr float FinishDelay = 0.1f;
  static constexpr float FailureDelay = 0.75f;

  // The live game; empty once it is gone.
  static FakeJewel_Minigame* Instance() { return _instance.Get(); }

  engine::Ref<engine::Camera> _miniGameCamera;
  engine::Ref<engine::Canvas> _miniGameCanvas;
  engine::Ref<FakeJewel_Gameplay> _gameplay;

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

  static inline engine::Ref<FakeJewel_Minigame> _instance;
  int _levelIndex = 0;
};

}  // namespace MiniGames::FakeJewel
