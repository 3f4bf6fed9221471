#pragma once
// The melting game's controller: builds the level that the level index picks (wrapping),
// shows the rewarded model instead of the normal ones when rewarded item 1 is selected, and
// once the intro has started the play shows the goods one after another: each good at once,
// the tool and its guide circles 0.5 s later. After the last point of the last good the
// tool closes, the outro plays and OnFinish comes 1 s later.
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/MeltingGoods/ObjectToControl.h"
#include "game/minigames/MeltingGoods/ToolController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

class Controller : public engine::Behaviour {
 public:
  static constexpr float ToolDelay = 0.5f;
  static constexpr float FinishSeconds = 1;
  static constexpr int RewardedItem = 1;

  // The live controller, from its Init until it is destroyed.
  static inline engine::Ref<Controller> Instance;

  Controller() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Camera> _gameCamera;
  engine::Ref<engine::Canvas> _gameCanvas;
  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<ToolController> _toolController;
  engine::Ref<engine::Animator> _startFinishAnimator;  // the intro; trigger "Finish"
  std::vector<engine::Ref<engine::GameObject>> _normalModels;
  engine::Ref<engine::GameObject> _rewardedModel;
  std::vector<engine::Template> _levels;

  engine::OwnedEvent<Controller> OnFinish;

  void Init(int levelIndex);
  void StartGame();
  void GetNextObjectToControl();
  void OnControlPointCheckFinished();
  // Unbound: available to authored content.
  void FinishGame();
  void OnObjectToControlCheckFinished() { GetNextObjectToControl(); }
  void OnDestroy() override;

  Level* CurrentLevel() const { return _currentLevel.Get(); }
  ObjectToControl* CurrentObjectToControl() const { return _currentObjectToControl.Get(); }
  int ObjectToControlCounter() const { return _objectToControlCounter; }

 private:
  engine::Routine FinishRoutine();

  engine::Ref<Level> _currentLevel;
  int _objectToControlCounter = -1;
  engine::Ref<ObjectToControl> _currentObjectToControl;
};

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
