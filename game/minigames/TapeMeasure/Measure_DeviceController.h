#pragma once
// The tape's display: a unit of tape shows 12, in the "#,0.0" format.
#include "game/minigames/TapeMeasure/MeasureTypes.h"
#include "game/minigames/TapeMeasure/Measure_Level.h"
#include "platform/engine/Component.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

class Measure_DeviceController : public engine::Behaviour {
 public:
  static constexpr float UnitsPerLength = 12;

  Measure_DeviceController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::TextLabel3D> _widthText;
  engine::Ref<engine::TextLabel3D> _heightText;
  engine::Ref<Measure_Level> _level;
  Dimension _currentDim = Dimension::Width;
  float _currentMeasurment = 0;

  void SetLevel(Measure_Level* level) { _level = level; }
  void UpdateDevice(float x, Dimension dim);
  // Hands the shown value to the level.
  void DoneMeasurment();
};


}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
