#pragma once
// The shoe-inspection mini-game on the template's root: builds the level variant that the
// mini-game level index chooses (wrapping over the level templates), reports every found clue
// as a completed stage and the verdict as a finish (right) or a loss with the second-chance
// popup (wrong).
#include <vector>

#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorLevelManager;

class FakeDetectorMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int WrongVerdictScore = -80;
  static constexpr float FinishDelay = 1.5f;
  static constexpr float SecondChanceDelay = 2.0f;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Animator> _camAnimator;
  engine::Ref<engine::Animator> _tutorialAnimator;
  std::vector<engine::Template> _levelTemplates;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override;
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}

  // Called from the template's entry animation: opens the shoe and, on first play in a level
  // with a tutorial, starts the tutorial.
  void TutorialEnter();

  FakeDetectorLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  void OnLevelCompleted(bool success);
  void OnLevelStageCompleted(bool success) { StageCompleted(success); }

  engine::Ref<FakeDetectorLevelManager> _currentLevel;
  // The current level's reports, until its verdict.
  engine::ScopedConnections _levelEvents;
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
