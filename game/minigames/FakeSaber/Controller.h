#pragma once
// The packing game's controller: builds the level the index picks (wrapping), shows the woman
// the rewarded item chooses, arms the objects 1 s after the start, lights the free places of
// every held object's shape, and when every place is full plays the outros and raises OnFinish
// 1.4 s later.
#include <vector>

#include "game/minigames/FakeSaber/Level.h"
#include "game/minigames/FakeSaber/ObjectPlacesController.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Canvas.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

class Controller : public engine::Behaviour {
 public:
  static constexpr float ArmDelay = 1, FinishWait = 1.4f;
  static constexpr int RewardedItem = 1;
  static constexpr const char* StartEndEvent = "ActivateObjectOnStartAnimEndEvent";
  static constexpr const char* FinishStartEvent = "DeActivateObjectOnFinishAnimStartEvent";

  static inline engine::Ref<Controller> Instance;

  Controller() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Camera> _gameCamera;
  engine::Ref<engine::Canvas> _gameCanvas;
  engine::Ref<ObjectPlacesController> _objectPlacesController;
  engine::Ref<engine::Animator> _boxAnimator;     // "BoxOutro"
  engine::Ref<engine::Animator> _manAnimator;     // "ManOutro"
  engine::Ref<engine::Animator> _cameraAnimator;  // "CameraOutro"
  engine::Ref<engine::Animator> _womanAnimator;   // "WomanOutro"
  engine::Ref<engine::Animator> _rewardedWomanAnimator;
  std::vector<engine::Template> _levels;

  engine::OwnedEvent<Controller> OnFinish;

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Canvas* GameCanvas() const { return _gameCanvas.Get(); }

  void Init(int levelIndex);
  // Called by the start clip at its end, and by the box's outro at its start.
  void ActivateObjectOnStartAnimEndEvent();
  void DeActivateObjectOnFinishAnimStartEvent();
  void OnObjectSelected(PlacableObject* object);
  void OnObjectReleased(PlacableObject* object);
  void OnObjectPlaced(PlacableObject* object, ObjectPlace* place);
  void OnDestroy() override;

  Level* CurrentLevel() const { return _currentLevel.Get(); }
  engine::Animator* CurrentWomanAnimator() const { return _currentWomanAnimator.Get(); }
  const std::vector<engine::Ref<PlacableObject>>& SelectedObjects() const { return _selectedPlacableObjects; }
  bool GameFinished() const { return _gameFinished; }

 private:
  engine::Routine ArmRoutine();
  engine::Routine FinishRoutine();
  void FinishGame();
  void LightHeldTypes();
  void Forget(PlacableObject* object);

  engine::Ref<Level> _currentLevel;
  bool _gameFinished = false;
  std::vector<engine::Ref<PlacableObject>> _selectedPlacableObjects;
  engine::Ref<engine::Animator> _currentWomanAnimator;
};

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
