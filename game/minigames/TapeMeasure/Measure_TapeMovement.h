#pragma once
// The tape body the finger moves. Released: it rests at home; a press frees it and it follows
// the finger point (on the plane z = _defaultZ, within bounds) facing the object's centre.
// Touching a near point hooks it there (pulls blocked for 0.1 s); hooked, the finger's
// distance from the body sets how far the head runs out, and a release rolls it in. A done
// measurement holds it still, rolls the tape in after 0.5 s and after 1 s sends it home (or,
// when everything is measured, away to the left).
#include "game/minigames/TapeMeasure/MeasureTypes.h"
#include "game/minigames/TapeMeasure/Measure_HeadMovement.h"
#include "game/minigames/TapeMeasure/Measure_InputController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

class Measure_TapeMovement : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;
  static constexpr float TurnRate = 10;
  static constexpr float SnapBlockSeconds = 0.1f;
  static constexpr float RollInAfter = 0.5f;
  static constexpr float HomeAfter = 1.0f;
  static constexpr float LeaveSeconds = 0.5f;
  static constexpr float LeaveLeft = 3;

  Measure_TapeMovement() { SetFrameCallbacks(engine::CallbackUpdate); }

  float _xClamp = 3;
  float _downClamp = -4;
  float _upClamp = 4;
  float _defaultZ = 0;
  engine::Ref<Measure_HeadMovement> _tapeHead;
  engine::Ref<Measure_InputController> _input;
  ControlState State = ControlState::Released;
  engine::Ref<engine::Transform> _defaultParent;
  engine::Vector3 _initialPosition{0.0f};
  engine::Vector3 _initialRotation{0.0f};
  engine::Ref<engine::Transform> objectCenter;
  engine::Vector3 velocity{0.0f};
  float _smoothDampTime = 0.08f;
  engine::Vector3 _calculatedPosition{0.0f};
  engine::Vector3 _targetPositionFree{0.0f};
  engine::Vector3 _targetPositionSnapped{0.0f};
  engine::Vector3 _targetRotation{0.0f};
  bool _blockSnapControl = false;

  void Init(engine::Transform* lookCenter);
  void Snap(bool first, engine::Transform* parent, bool gameCompleted = false);
  void OnSelected(const PointerData& data);
  void OnDragging(const PointerData& data);
  void OnRelease();

  void Update() override;

 private:
  void CalculateTargetVectors(const PointerData& data);
  void Leave();

  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
