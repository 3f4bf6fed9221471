#pragma once
// The DNA game on the template's root: builds the level that the level index picks (wrapping)
// under itself, pays 20 for each right placement and reports every placement as a stage. The
// decision buttons call ButtonClicked once: a right call wins after 1.2 s; a wrong one costs 80
// and opens the second chance 1.2 s later.
#include <vector>

#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/DNAPuzzle/DNAPuzzleLevelManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::DNAPuzzle_Minigame {

class DNAPuzzleMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int PlacementScore = 20, WrongCallScore = -80;
  static constexpr float FinishDelay = 1.2f, PopupDelay = 1.2f;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::Animator> _endDecisionAnimator;  // triggers "Enter", "RealTap", "FakeTap"
  std::vector<engine::Template> _levelTemplates;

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

  // Called by the decision buttons: the real one with false, the fake one with true.
  void ButtonClicked(bool isFake);

  DNAPuzzleScripts::DNAPuzzleLevelManager* CurrentLevel() const { return _currentLevel.Get(); }
  bool IsFinish() const { return _isFinish; }

 private:
  void OnStage(bool success);
  void OnFinish(bool success);

  engine::Ref<DNAPuzzleScripts::DNAPuzzleLevelManager> _currentLevel;
  bool _isFinish = false;
  engine::ScopedConnections _levelEvents;
};

}  // namespace MiniGames::DNAPuzzle_Minigame
