#pragma once
// The tape measure mini-game on the template's root: plays the level the index chooses and
// ends the game on the answer: +80 and, 1.5 s later, the success finish (0.1 s), or -80 and,
// 1.5 s later, the second chance.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/TapeMeasure/Measure_Gameplay.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

class Measure_Minigame : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int AnswerScore = 80;
  static constexpr float EndDelay = 1.5f;
  static constexpr float FinishDelay = 0.1f;

  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<Measure_Minigame> Instance;

  engine::Ref<engine::Camera> _miniGameCamera;
  engine::Ref<engine::Canvas> _miniGameCanvas;
  int _levelIndex = 0;
  engine::Ref<Measure_Gameplay> _gameplay;

  engine::Camera* MiniGameCamera() const override { return _miniGameCamera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _miniGameCanvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override {
    Instance = this;
    _levelIndex = levelIndex;
  }
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}

  void SendStageComplete() { StageCompleted(true); }
  void FinishGame(bool success);

  void OnDestroy() override;

 private:
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
