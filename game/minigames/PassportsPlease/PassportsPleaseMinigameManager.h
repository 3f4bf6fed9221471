#pragma once
// The border check on the template's root: builds the level template that the mini-game
// level index picks (wrapping over the list), turns each right stamp into +40 and a stage,
// and the level's end into the finish (won) or -80 and the second-chance popup (lost).
#include <vector>

#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

class PassportsPleaseLevelManager;

class PassportsPleaseMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int RightStampScore = 40;
  static constexpr int LostScore = -80;
  static constexpr float FinishDelay = 1.0f;
  static constexpr float SecondChanceDelay = 1.2f;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::Animator> _cameraAnimation;    // "ToPassport", "NextPerson"
  engine::Ref<engine::Animator> _tutorialAnimation;  // "Enter", "Stage2", "Stage3", "Exit"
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

  PassportsPleaseLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  void OnStageComplete(bool right);
  void OnComplete(bool won);

  engine::Ref<PassportsPleaseLevelManager> _currentLevel;
  engine::ScopedConnections _levelStages;
  engine::ScopedConnections _levelEnd;
};

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
