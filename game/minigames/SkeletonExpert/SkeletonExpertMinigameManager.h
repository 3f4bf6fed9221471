#pragma once
// The skeleton game on the template's root: builds the level that the level index picks
// (wrapping) under itself and hands it the reference picture, a copy of the decision buttons
// and the camera's state machine. A win finishes after 1 s; a loss costs 80 and opens the
// second chance 1 s later. No stages, no score of its own.
#include <vector>

#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/SkeletonExpert/SkeletonExpertLevelManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::SkeletonExpert_Minigame {

class SkeletonExpertMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int WrongCallScore = -80;
  static constexpr float FinishDelay = 1, PopupDelay = 1;

  // The live manager, from its before-activation hook until it is destroyed.
  static inline engine::Ref<SkeletonExpertMinigameManager> Instance;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  std::vector<engine::Template> _levels;
  engine::Ref<engine::SpriteRenderer> _referenceImage;
  SkeletonExpertScripts::ButtonContainer _buttonContainer;
  engine::Ref<engine::Animator> _camAnimator;  // triggers "Out", "In"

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
  void OnDestroy() override;

  void Finish(bool isWon);

  SkeletonExpertScripts::SkeletonExpertLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  engine::Ref<SkeletonExpertScripts::SkeletonExpertLevelManager> _currentLevel;
};

}  // namespace MiniGames::SkeletonExpert_Minigame
