#pragma once
// One level: the object with its two pairs of points, its centre, whether it is real, and the
// clipboard. A measured dimension is stored as the claim (a fake level adds 1.5 to 3); the
// first dimension done is a stage, the second ends the measuring and shows the clipboard
// 0.75 s later.
#include <vector>

#include "game/minigames/TapeMeasure/MeasureTypes.h"
#include "game/minigames/TapeMeasure/Measure_ClipBoard.h"
#include "game/minigames/TapeMeasure/Measure_SnapPoint.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

class Measure_Gameplay;

class Measure_Level : public engine::Behaviour {
 public:
  static constexpr float ClipBoardDelay = 0.75f;
  static constexpr float FakeMin = 1.5f;
  static constexpr float FakeMax = 3.0f;

  Measure_Level() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<Measure_SnapPoint>> _points;
  engine::Ref<engine::Transform> _objectCenter;
  bool isReal = true;
  engine::Ref<Measure_ClipBoard> _clipBoard;
  engine::Ref<Measure_Gameplay> _gameplay;
  float _levelWidth = 0;
  float _levelHeight = 0;
  int _currentSnappedPointCount = 0;

  engine::Transform* ObjectCenter() const { return _objectCenter.Get(); }

  void InitLevel();
  void PointSnapped(bool measurementDone, Measure_SnapPoint* point);
  void EnterMeasurement(Dimension dim, float value);
  void OneDimensionDone();

 private:
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
