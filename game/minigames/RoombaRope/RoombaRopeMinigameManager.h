#pragma once
// The robot-vacuum mini-game on the template's root: builds the level template that the
// mini-game level index chooses (modulo the list) and hands it the shared touch area and the
// decision buttons; moves the camera between the customer and the platform; answers the
// level's stages (+40 when a stage gives score) and its end: a success finishes after 2 s, a
// failure costs 80 and opens the second-chance popup 2 s later. One decision per run.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

class RoombaRopeLevelManager;

class RoombaRopeMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int StageScore = 40;
  static constexpr int LossScore = -80;
  static constexpr float FinishDelay = 2.0f;
  static constexpr float PopupDelay = 2.0f;
  static constexpr float FocusSeconds = 0.3f;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInputHandler;
  engine::Ref<engine::Transform> _camFocusOnCustomer;
  engine::Ref<engine::Transform> _camFocusOnPlatform;
  engine::Ref<engine::Animator> _endDecisionStageAnimator;  // triggers "Enter", "RealTap", "FakeTap"
  std::vector<engine::Template> _levelTemplates;
  engine::Ref<RoombaRopeLevelManager> _currentLevel;

  bool IsFinishedGame() const { return _isFinishedGame; }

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

  // The Real (false) and Fake (true) buttons.
  void OnButtonClicked(bool isFake);
  void Stage(bool isSuccess, bool giveScoreAlso);
  void ChangeCamFocus(bool isCustomerOnFocus);
  void OnFinish(bool isSuccess);

 private:
  void Unsubscribe();
  bool _subscribed = false;
  bool _isFinishedGame = false;
};

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
