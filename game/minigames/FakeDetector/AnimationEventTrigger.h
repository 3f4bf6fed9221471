#pragma once
// Relays the animation event "InvokeEvent" of its object's clips to an authored callback list.
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class AnimationEventTrigger : public engine::Behaviour {
 public:
  static constexpr const char* EventName = "InvokeEvent";

  AnimationEventTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::CallbackList<> Event;

  void InvokeEvent() { Event.Invoke(); }

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
