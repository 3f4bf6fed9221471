#pragma once
// The clipboard with the seller's claimed width and height, in the "#,0.0" format.
#include "platform/engine/Component.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

class Measure_ClipBoard : public engine::Behaviour {
 public:
  Measure_ClipBoard() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::TextLabel3D> _widthText;
  engine::Ref<engine::TextLabel3D> _heightText;

  void Show(float width, float height);
};

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
