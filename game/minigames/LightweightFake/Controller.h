#pragma once
// The lightweight game's controller: builds the level that the level index picks (wrapping),
// opens the suitcase when the intro says so (items 0.2 s later, the tool 0.3 s after them,
// control 0.5 s after that), counts the items dropped and, at the level's count, plays the
// outro and raises OnFinish 2.15 s later.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/LightweightFake/Level.h"
#include "game/minigames/LightweightFake/ToolController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

class Controller : public engine::Behaviour {
 public:
  static constexpr float ObjectsDelay = 0.2f, ToolDelay = 0.3f, ControlDelay = 0.5f;
  static constexpr float GroundHeight = 0.512f, GroundSeconds = 0.3f;
  static constexpr float PhysicsOnDelay = 0.2f, PhysicsOffDelay = 0.4f;
  static constexpr float OutroCameraDelay = 0.15f, OutroBoxDelay = 0.2f, OutroFinishDelay = 1.8f;

  // The live controller, from its Init until it is destroyed.
  static inline engine::Ref<Controller> Instance;

  Controller() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Camera> _gameCamera;
  engine::Ref<engine::Canvas> _gameCanvas;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInputHandler;
  engine::Ref<ToolController> _toolController;
  engine::Ref<engine::GameObject> _suitcaseObject;
  engine::Ref<engine::Animator> _cameraAnimator;     // trigger "CameraOutro"
  engine::Ref<engine::Animator> _boxAnimator;        // trigger "BoxOutro"
  engine::Ref<engine::Animator> _characterAnimator;  // trigger "Fall"
  engine::Ref<engine::Transform> _collectedCollectibleParent;
  std::vector<engine::Template> _levels;

  engine::OwnedEvent<Controller> OnFinish;

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }
  MiniGameSystem::Input::GenericInputHandler* GenericInputHandler() const { return _genericInputHandler.Get(); }

  void Init(int levelIndex);
  // Called by the authored intro when the suitcase opens.
  void AnimEvent_OpenSuitcase();
  void OnCollectibleMagnified();
  void OnCollectibleCollected(CollectibleObject* item);
  void OnDestroy() override;

  Level* CurrentLevel() const { return _currentLevel.Get(); }
  int CollectedCounter() const { return _collectedCounter; }
  bool GameFinished() const { return _gameFinished; }

 private:
  engine::Routine OpenSuitcaseRoutine();
  engine::Routine FinishRoutine();
  void GetCollectibleToGround(CollectibleObject* item);
  void FinishGame();

  engine::Ref<Level> _currentLevel;
  int _collectedCounter = 0;
  bool _gameFinished = false;
};

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
