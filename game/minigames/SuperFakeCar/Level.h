#pragma once
// One level of the car inspection, the root of a level template: its steps, each a set of
// control points, and the taps they need (three a point).
#include <vector>

#include "game/minigames/SuperFakeCar/ControlPoint.h"
#include "platform/engine/Component.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

class Level : public engine::Behaviour {
 public:
  struct Step {
    std::vector<engine::Ref<ControlPoint>> StepControlPoints;
  };

  Level() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<Step> _steps;
  int _processTotal = 0;  // added to: one a control point, then times three

  const std::vector<Step>& Steps() const { return _steps; }
  int ProcessTotal() const { return _processTotal; }

  // Prepares every control point in order and counts the taps needed; an empty point entry
  // is a content error and is dropped.
  void Init();
};

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
