#pragma once
// The katana test on the template's root: starts the gameplay on the level the index
// chooses, and turns the end of play into +80 and, a second later, the finish, or -80 and,
// 0.75 s later, the second-chance popup.
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/VerdictEnding.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FakeKatana {

class FakeKatana_Gameplay;

class FakeKatana_Minigame : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr VerdictEnding Ending{80, 1, 0.75f, 0.1f};

  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<FakeKatana_Minigame> Instance;

  engine::Ref<engine::Camera> _miniGameCamera;
  engine::Ref<engine::Canvas> _miniGameCanvas;
  int _levelIndex = 0;
  engine::Ref<FakeKatana_Gameplay> _gameplay;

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

  // Unbound: no code calls it.
  void SendStageComplete() { StageCompleted(true); }
  void FinishGame(bool success);

 private:
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::FakeKatana
