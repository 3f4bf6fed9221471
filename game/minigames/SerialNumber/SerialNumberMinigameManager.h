#pragma once
// The serial-number mini-game on the template's root: builds the level that the level index
// picks (wrapping over the level templates) before activation; the camera's intro event
// ShowObject starts it; a won level finishes after 1 s, a lost one costs 80 and opens the
// second chance 1 s later.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

class SerialNumberLevelManager;

class SerialNumberMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int WrongScore = -80;
  static constexpr float FinishDelay = 1.0f;
  static constexpr float SecondChanceDelay = 1.0f;
  static constexpr const char* ShowObjectEvent = "ShowObject";

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<engine::Animator> _cameraAnimator;    // "Exit"; its intro calls ShowObject
  engine::Ref<engine::Animator> _endStage;          // "Enter"
  engine::Ref<engine::Animator> _tutorialAnimator;  // "Enter", "Exit"
  std::vector<engine::Template> _levelTemplates;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return true; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}

  // Bound to the camera intro's event.
  void ShowObject();
  void OnFinish(bool success);

  SerialNumberLevelManager* CurrentLevel() const { return _currentLevel.Get(); }
  int LevelIndex() const { return _levelIndex; }


 private:
  engine::Ref<SerialNumberLevelManager> _currentLevel;
  engine::Connection _completeConnection;
  int _levelIndex = 0;
};

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
