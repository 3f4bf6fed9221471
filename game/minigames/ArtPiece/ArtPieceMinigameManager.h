#pragma once
// The art piece inspection on the template's root: builds the level the index chooses,
// passes its stages to the contract, opens the decision when the level says so, and ends on
// the answer: the finish (2.6 s) for a right one; for a wrong one the camera shakes, the red
// aura comes and 2.6 s later the second-chance popup opens.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

class ArtPieceLevelManager;

class ArtPieceMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr float AnswerDelay = 0.5f;
  static constexpr float EndDelay = 2.6f;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::Animator> _decisionStageAnimation;  // "Enter", "RealTap", "FakeTap"
  engine::Ref<engine::Animator> _cameraAnimation;         // "Shake"
  engine::Ref<engine::Animator> _redAuraAnimation;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  std::vector<engine::Template> _levelTemplates;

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

  // The answer of the authored buttons: false for real, true for fake; the first one counts.
  void ButtonClicked(bool isFake);

  ArtPieceLevelManager* CurrentLevel() const { return _currentLevel.Get(); }
  bool IsTapped() const { return _isTapped; }

 private:
  void OnFinished(bool success);
  void DecisionStageBegin();
  void StageCompletedByLevel(bool success) { StageCompleted(success); }

  engine::Ref<ArtPieceLevelManager> _currentLevel;
  bool _isTapped = false;
  engine::ScopedConnections _levelConnections;
  engine::ScopedConnections _stageConnection;
  engine::ScopedConnections _decisionConnection;
};

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
