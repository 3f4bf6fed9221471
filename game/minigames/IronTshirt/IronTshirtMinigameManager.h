#pragma once
// The shirt-ironing mini-game on the template's root: builds the level template that the
// mini-game level index chooses (modulo the list), hands it the touch area, the camera and the
// decision buttons, and answers its stages (+40 a right call) and its end: a success finishes
// after 1 s; a failure costs 80 and opens the second-chance popup 0.2 s later.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/managers/MiniGameManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

class IronTshirtLevelManager;

class IronTshirtMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  static constexpr int RightCallScore = 40;
  static constexpr int LossScore = -80;
  static constexpr float FinishDelay = 1.0f;
  static constexpr float PopupDelay = 0.2f;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<engine::Animator> _decisionButtons;  // triggers "Enter", "RealTap", "FakeTap"
  std::vector<engine::Template> _levelTemplates;
  engine::Ref<IronTshirtLevelManager> _currentLevel;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
  void OnJustAfterMiniGameActivated() override {}
  void OnJustBeforeMiniGameDeActivated() override {}
  void OnJustAfterMiniGameDeActivated() override {}

  // The Real (false) and Fake (true) buttons.
  void ButtonClicked(bool isFake);
  void Stage(bool isSuccess);
  void OnFinish(bool isSuccess);

 private:
  void Unsubscribe();
  bool _subscribed = false;
};

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
