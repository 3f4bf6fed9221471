#pragma once
// Beside an animation: its "ActivateAnimEvent" event runs the authored callback list, so
// the content chooses which operation the animation reaches.
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

class AnimEventTrigger : public engine::Behaviour {
 public:
  static constexpr const char* EventName = "ActivateAnimEvent";

  AnimEventTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::CallbackList<> AnimEvent;

  void ActivateAnimEvent() { AnimEvent.Invoke(); }
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
