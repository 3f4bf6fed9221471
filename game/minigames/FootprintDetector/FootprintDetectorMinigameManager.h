#pragma once
// The footprint mini-game on the template's root: builds the level that the mini-game level
// index chooses (wrapping over the level templates); each of the two work stages gains 40; a
// right verdict finishes the game after 1.2 s, a wrong one costs 80 and opens the
// second-chance popup 1.2 s later. Its intro clip starts the level and the end of the
// camera's decision move arms the verdict.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

class FootprintDetectorLevelManager;

class FootprintDetectorMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int StageScore = 40;
  static constexpr int WrongVerdictScore = -80;
  static constexpr float FinishDelay = 1.2f;
  static constexpr float SecondChanceDelay = 1.2f;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<engine::Animator> _decisionStageParent;  // trigger "Enter"
  engine::Ref<engine::Animator> _camAnimator;          // trigger "Decide"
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

  // Called by the template's animations.
  void StartLevel();
  void ActivateDecisionInput();

  FootprintDetectorLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  void OnLevelCompleted(bool success);
  void OnLevelStageCompleted(bool success);

  engine::Ref<FootprintDetectorLevelManager> _currentLevel;
};

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
