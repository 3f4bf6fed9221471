#pragma once
// The code reader mini-game on the template's root: instantiates the level the index chooses
// (wrapping over the level templates), hides the tutorial hand at the first press, sets the
// level up when the camera's opening clip says so ("OnAfterCamAnimation"), and ends the game:
// a win finishes after 1 s, a loss costs 80 and opens the second chance 1 s later.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/QRCode/QRCodeCameraController.h"
#include "game/minigames/QRCode/QRCodeLevelManager.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

class QRCodeMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr const char* CamAnimationEndEvent = "OnAfterCamAnimation";
  static constexpr int WrongAnswerScore = -80;
  static constexpr float FinishDelay = 1.0f;
  static constexpr float SecondChanceDelay = 1.0f;

  // The running game, from its before-activation hook until it is destroyed.
  static inline engine::Ref<QRCodeMinigameManager> Instance;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<QRCodeCameraController> _cameraController;
  engine::Ref<engine::GameObject> _tutorialHand;
  std::vector<engine::Template> _levels;
  engine::Ref<QRCodeLevelManager> _currentLevel;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int levelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override { _firstTouch.Disconnect(); }
  void OnJustAfterMiniGameDeActivated() override {}

  QRCodeLevelManager* CurrentLevel() const { return _currentLevel.Get(); }
  void OnAfterCamAnimation();
  void Finish(bool isWon);
  void SendStage(bool isTrue) { StageCompleted(isTrue); }
  void FirstTouch(const PointerData& data);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Connection _firstTouch;
};

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
