#pragma once
// The ID-check mini-game on the template's root: builds the level that the mini-game level
// index chooses (wrapping over the level templates), hands it a copy of the buttons, and ends
// play: +80 and a finish when the line is served, -80 and the second-chance popup a second
// after the first wrong answer.
#include <vector>

#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/FakeID/ButtonContainer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

class FakeIDLevelManager;

class FakeIDMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int WinScore = 80;
  static constexpr int LossScore = -80;
  static constexpr float FinishDelay = 1.0f;
  static constexpr float SecondChanceDelay = 1.0f;

  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<FakeIDMinigameManager> Instance;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  ButtonContainer _buttons;
  std::vector<engine::Template> _levels;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}

  void Finish(bool isWon);
  void SendStage(bool success) { StageCompleted(success); }

  FakeIDLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

  void OnDestroy() override;

 private:
  engine::Ref<FakeIDLevelManager> _currentLevel;
};

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
