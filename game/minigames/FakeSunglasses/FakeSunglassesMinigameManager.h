#pragma once
// The sunglasses inspection on the template's root: holds the camera follower, the shared
// drag input, the inspection bar and the decision panel, builds the level variant that the
// mini-game level index chooses (wrapping over the level templates) and reports the level's
// end: a win finishes after 1 s, a loss costs 80 and opens the second chance 1 s later.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/managers/MiniGameManager.h"
#include "game/minigames/FakeSunglasses/ButtonContainer.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

class FakeSunglassesCameraController;
class FakeSunglassesInspectBar;
class FakeSunglassesLevelManager;

class FakeSunglassesMinigameManager : public MiniGameSystem::Managers::MiniGameManager {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  static constexpr int WrongAnswerScore = -80;
  static constexpr float FinishDelay = 1.0f;
  static constexpr float SecondChanceDelay = 1.0f;
  static constexpr float FirstTouchArmDelay = 0.5f;

  // The live game, from its activation until it is destroyed.
  static inline engine::Ref<FakeSunglassesMinigameManager> Instance;

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Canvas> _canvas;
  std::vector<engine::Template> _levels;
  ButtonContainer _buttonContainer;
  engine::Ref<FakeSunglassesCameraController> _camController;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<FakeSunglassesInspectBar> _inspectBar;
  engine::Ref<engine::GameObject> _handTutorial;

  engine::Camera* MiniGameCamera() const override { return _camera.Get(); }
  engine::Canvas* MiniGameCanvas() const override { return _canvas.Get(); }
  bool HasFailScreen() const override { return true; }
  bool HideRestartButton() const override { return false; }
  bool HasOwnKeyCollectionImplementation() const override { return false; }
  bool HasOwnRestartSystem() const override { return false; }
  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
  void OnJustAfterMiniGameActivated() override;
  void OnJustBeforeMiniGameDeActivated() override;
  void OnJustAfterMiniGameDeActivated() override {}
  void OnDestroy() override;

  void Finish(bool isWon);
  void StopTutorial(const PointerData& data);

  FakeSunglassesCameraController* CamController() const { return _camController.Get(); }
  MiniGameSystem::Input::GenericInputHandler* InputHandler() const { return _inputHandler.Get(); }
  FakeSunglassesLevelManager* CurrentLevel() const { return _currentLevel.Get(); }

 private:
  engine::Ref<FakeSunglassesLevelManager> _currentLevel;
};

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
