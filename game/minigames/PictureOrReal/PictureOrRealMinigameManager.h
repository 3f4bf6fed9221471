#pragma once
// The picture-or-real game on the template's root: builds the level variant that the
// mini-game level index chooses (wrapping over the level templates) and reports its play:
// a stage event at every Decide and at every stamp, 40 for a stamped picture; after the last
// stage a finish, after a stamped real object -80 and the second chance 0.7 s later.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/PictureOrReal/PictureOrRealDecideButton.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

class PictureOrRealLevelManager;

class PictureOrRealMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int PictureStampedScore = 40;
  static constexpr int RealStampedScore = -80;
  static constexpr float FinishDelay = 0.01f;
  static constexpr float SecondChanceDelay = 0.7f;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<PictureOrRealDecideButton> _decideButton;
  engine::Ref<engine::Animator> _tutorialHand;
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

  PictureOrRealLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  void OnFinished(bool success);
  void OnDecided(bool success) { StageCompleted(success); }
  void OnStageComplete(bool success);

  engine::Ref<PictureOrRealLevelManager> _currentLevel;
};

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
