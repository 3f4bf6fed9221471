#pragma once
// Runs a level of the fake-officer game: builds the level the index picks, brings the checking
// tool into the hand after the start waits, counts the items checked and, after the last one,
// plays the outros and raises OnFinish 2 s later.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/FakeCop/Level.h"
#include "game/minigames/FakeCop/ToolController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FakeCop_Minigame::FakeCopScripts {

class Controller : public engine::Behaviour {
 public:
  static constexpr float ToolInAfter = 1.5f;
  static constexpr float InputOnAfter = 0.85f;
  static constexpr float FinishWait = 2.0f;

  // The running controller, from Init until it is destroyed.
  static inline engine::Ref<Controller> Instance;

  Controller() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Camera> _gameCamera;
  engine::Ref<engine::Canvas> _gameCanvas;
  engine::Ref<ToolController> _toolController;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<engine::Animator> _sceneAnimator;  // "EnvironmentOutro"
  std::vector<engine::Template> _levels;

  engine::OwnedEvent<Controller> OnFinish;

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }
  MiniGameSystem::Input::GenericInputHandler* InputHandler() const { return _inputHandler.Get(); }

  void Init(int levelIndex);
  void OnItemChecked();
  // Unbound: no code or content calls them.
  void OnToolSelected();
  void OnToolReleased();
  void FinishGame();

  Level* CurrentLevel() const { return _currentLevel.Get(); }
  const std::vector<engine::Ref<ItemToCheck>>& Items() const { return _itemToChecks; }
  int CheckedCount() const { return _itemToCheckCounter; }

  void OnDestroy() override;

 private:
  engine::Routine StartGameLate();
  engine::Routine FinishGameLate();

  engine::Ref<Level> _currentLevel;
  int _itemToCheckCounter = 0;
  std::vector<engine::Ref<ItemToCheck>> _itemToChecks;
};

}  // namespace MiniGames::FakeCop_Minigame::FakeCopScripts
