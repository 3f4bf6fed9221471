#pragma once
// The cake-or-real mini-game on the template's root: builds the level that the mini-game
// level index chooses (wrapping over the level templates), gains 40 for every right verdict
// and reports each verdict as a stage; the level's end finishes the game (success) or costs
// 80 and opens the second-chance popup 0.8 s later (failure).
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

class CakeOrRealLevelManager;

class CakeOrRealMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int RightVerdictScore = 40;
  static constexpr int FailureScore = -80;
  static constexpr float FinishDelay = 0.8f;
  static constexpr float SecondChanceDelay = 0.8f;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<engine::GameObject> _decisionStage;  // authored at scale zero
  engine::Ref<engine::GameObject> _camParent;
  std::vector<engine::Template> _levelTemplates;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}

  CakeOrRealLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  void OnLevelComplete(bool success);
  void OnLevelStageComplete(bool right);

  engine::Ref<CakeOrRealLevelManager> _currentLevel;
};

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
