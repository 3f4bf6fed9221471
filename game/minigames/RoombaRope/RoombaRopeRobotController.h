#pragma once
// The robot: a tap brings it to the inspection position, a swipe up takes its cover off and
// frees the rope heads; once every head is seated (one stage and +40) the cover goes back on,
// the suction turns on and the robot drives on the platform: each drag step moves its body a
// tenth of the way toward the finger's target within the bounds and turns it at most 2 degrees
// toward that heading. Its first drive is a stage of its own.
#include <functional>
#include <vector>

#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/RoombaRope/RoombaRope_RopeHeadController.h"
#include "game/minigames/RoombaRope/RoombaRope_VacuumTrigger.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

class RoombaRopeRobotController : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float MoveSeconds = 0.4f;
  static constexpr float CoverStepSeconds = 0.2f;
  static constexpr float CoverDrop = 0.01f;
  static constexpr float CoverSlide = 0.3f;
  static constexpr float CoverBackDelay = 0.7f;
  static constexpr float DriveUnitsPerPixel = 0.05f;
  static constexpr float DriveFraction = 0.1f;
  static constexpr float TurnDegrees = 2;
  static constexpr float FanDegrees = 35;
  static constexpr float FanSeconds = 0.1f;
  static constexpr float HapticSeconds = 99;

  RoombaRopeRobotController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<RoombaRopeRobotController> FirstDragged;
  engine::OwnedEvent<RoombaRopeRobotController, bool, bool> OnStageComplete;
  engine::OwnedEvent<RoombaRopeRobotController, bool> OnChangeFocus;
  engine::Ref<engine::Transform> _onTableTransform;
  engine::Ref<engine::Transform> _onInspectTransform;
  engine::Ref<engine::GameObject> _moveBodyParent;
  engine::Ref<engine::GameObject> _coverParent;
  engine::Ref<engine::Transform> _fan1;
  engine::Ref<engine::Transform> _fan2;
  engine::Ref<RoombaRope_VacuumTrigger> _vacuumTrigger;
  float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;
  engine::Ref<engine::Transform> VacuumCenter;
  float VacuumSpeed = 0;
  std::vector<engine::Ref<RoombaRope_RopeHeadController>> _headControllers;
  bool IsFake = false;

  bool IsEnabled() const { return _isEnabled; }
  bool FirstDrag() const { return _firstDrag; }
  int PlacedHeadCount() const { return _placedHeadCount; }
  // One drive step's new local rotation: toward the heading at most TurnDegrees; a zero
  // heading (the target pinned where the body is) leaves it as it is.
  static engine::Quaternion TurnedToward(const engine::Quaternion& rotation, const engine::Vector3& heading);

  void Initialize(MiniGameSystem::Input::GenericInputHandler* handler);
  void MoveToInspect(std::function<void()> onMoved);
  void RemoveCover(std::function<void()> onRemoved);
  void OnHeadPlaced();
  void ActivateEightMove();
  void SetStatusForFans(bool isTurning);
  void Dispose(std::function<void()> onDisposed);

  void OnSelect(const PointerData& pointer);
  void OnDrag(const PointerData& pointer);
  void OnRelease(const PointerData& pointer);

  void OnDestroy() override { Unsubscribe(); }

 private:
  void Unsubscribe();
  void MoveBodyTo(engine::Transform* place, std::function<void()> then);
  void StartContinuous();

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _genericInputHandler;
  bool _firstDrag = false;
  bool _isEnabled = false;
  bool _isContinousOn = false;
  int _placedHeadCount = 0;
};

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
