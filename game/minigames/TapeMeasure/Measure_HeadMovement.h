#pragma once
// The tape's extending end: it runs out toward its target distance along the tape, showing
// or hiding one segment a frame as it passes them, and feeds the display while it follows.
// Its trigger touching a point hooks the tape on (near end) or ends the measurement (far end).
#include <vector>

#include "game/minigames/TapeMeasure/MeasureTypes.h"
#include "game/minigames/TapeMeasure/Measure_DeviceController.h"
#include "game/minigames/TapeMeasure/Measure_SnapPoint.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

class Measure_TapePiece : public engine::Behaviour {
 public:
  Measure_TapePiece() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::GameObject> _container;
  int id = 1;

  // Shows or hides the segment with a haptic, sharper further out.
  void SetMesh(bool shown);
};

class Measure_HeadMovement : public engine::Behaviour {
 public:
  static constexpr float FollowRate = 9;

  Measure_HeadMovement() { SetFrameCallbacks(engine::CallbackUpdate); }

  std::vector<engine::Ref<Measure_TapePiece>> _pieces;
  float _maxDistance = 6;
  float _distanceToExtend = 1;
  engine::Ref<Measure_DeviceController> _device;
  engine::Ref<engine::GameObject> _tutor;
  bool _tutorClosed = false;
  Dimension currentDimension = Dimension::Width;
  bool updateGO = false;
  bool onControl = false;
  int _nextPieceIndex = 1;
  float _targetDistance = 0;
  engine::Ref<Measure_SnapPoint> _snapPoint;
  bool stopCollision = false;

  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

 private:
  Measure_TapePiece* Piece(int index) const;
};

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
