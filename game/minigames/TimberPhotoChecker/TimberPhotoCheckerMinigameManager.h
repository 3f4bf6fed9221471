#pragma once
// The profile photo checker on the template's root: builds the level template that the
// mini-game level index chooses (modulo the list); the first touch on the start area starts
// it. No money and no stages of its own: a win finishes after 2 s, a loss opens the
// second-chance popup 2 s later.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/TimberPhotoChecker/TimberInputManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

class TimberLevelManager;

class TimberPhotoCheckerMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr float FinishDelay = 2.0f;
  static constexpr float PopupDelay = 2.0f;

  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<TimberPhotoCheckerMinigameManager> Instance;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<TimberInputManager> _inputManager;
  engine::Ref<engine::Animator> _camAnimator;  // triggers "SecondStage", "Decide", "Exit"
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _startTutorial;
  std::vector<engine::Template> _levels;
  engine::Ref<engine::Animator> _tutorialHand;  // triggers "Enter", "Exit", "Second", "Third"
  engine::Ref<TimberLevelManager> _currentLevel;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}

  void LateStartGame(const MiniGameSystem::Input::PointerData& pointer);
  void Finish(bool isWon);

  void OnDestroy() override;
};

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
