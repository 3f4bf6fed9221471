#pragma once
// The electronics check on the template's root: builds the level that the mini-game level
// index chooses (wrapping over the level templates), opens the decision stage when both
// inspections are done, and ends on the player's call: a right call finishes the level, a
// wrong one opens the second-chance popup. No score, no stage events.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

class ElectronicsCheckerLevelManager;

class ElectronicsCheckerMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr const char* ShowObjectEvent = "ShowObject";
  static constexpr float FinishDelay = 1.2f;
  static constexpr float SecondChanceDelay = 1;
  static constexpr float DecisionUIHideSeconds = 0.2f;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInput;
  engine::Ref<engine::Animator> _camAnimation;
  engine::Ref<engine::Animator> _decisionStageUI;
  engine::Ref<engine::GameObject> _rayPlane;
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

  // Starts play; the camera's intro calls it through its named event when it ends.
  void ShowObject();

  ElectronicsCheckerLevelManager* CurrentLevel() const { return _currentLevel.Get(); }
  // The index of the level template in play.
  int LevelIndex() const { return _levelIndex; }

 private:
  void DecisionStageOpen();
  void OnFinish(bool success);

  engine::Ref<ElectronicsCheckerLevelManager> _currentLevel;
  int _levelIndex = 0;
  engine::ScopedConnections _stageEvents;
  engine::ScopedConnections _finishEvents;
};

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
