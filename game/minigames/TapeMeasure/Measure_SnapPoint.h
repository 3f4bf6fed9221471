#pragma once
// A point of a dimension on the object: its marker and box trigger (on while it may be
// touched), its counterpart at the other end, where the tape body hooks on (its +x toward the
// counterpart), and whether it marks the far end of a measurement in progress.
#include "game/minigames/TapeMeasure/MeasureTypes.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

class Measure_SnapPoint : public engine::Behaviour {
 public:
  Measure_SnapPoint() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<Measure_SnapPoint> _counterCouple;
  engine::Ref<engine::Transform> _tapeSnapTransform;
  engine::Ref<engine::BoxCollider> _collider;
  engine::Ref<engine::GameObject> _circle;
  Dimension _dimension = Dimension::Width;
  // (waitForDone, point)
  engine::OwnedEvent<Measure_SnapPoint, bool, Measure_SnapPoint*> TapeSnapped;
  bool waitForDone = false;
  bool snappedBefore = false;

  void SetCircle(bool enabled, bool waitForDoneValue);
  void SnapTape();
};

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
