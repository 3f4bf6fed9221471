#pragma once
// The newspaper-checking mini-game on the template's root: builds the level that the level
// index picks (wrapping over the level templates) and starts it after activation. It cannot be
// lost: the level reports a stage per finished paper and finishes as succeeded.
#include <vector>

#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/FakeNews/Countdown.h"
#include "game/minigames/FakeNews/FakeNewsCameraBehaviour.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FakeNews_Minigame::FakeNewsScripts {

class FakeNewsLevelManager;

class FakeNewsMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr float FinishDelay = 0.7f;

  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<FakeNewsMinigameManager> Instance;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  std::vector<engine::Template> _levels;
  engine::Ref<FakeNewsCameraBehaviour> _camBehaviour;
  Countdown _countdown;

  FakeNewsCameraBehaviour* CamBehaviour() const { return _camBehaviour.Get(); }
  Countdown& GetCountdown() { return _countdown; }

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return false; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}
  void OnDestroy() override;

  void Finish();
  // Unbound: nothing calls it.
  void SendStage() { StageCompleted(true); }

  FakeNewsLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  engine::Ref<FakeNewsLevelManager> _currentLevel;
};

}  // namespace MiniGames::FakeNews_Minigame::FakeNewsScripts
