#pragma once
// Turns the named events of an animation into plain events: clips on this object's animator
// call "OnAnimEvent" (text), "OnAnimEventNonParam" and "OnAnimEventWithFloat" (float).
// Subscribers compare the text with the names of their own animation events.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::Animation {

class AnimEventTriggerDetector : public engine::Behaviour {
 public:
  AnimEventTriggerDetector() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<AnimEventTriggerDetector, const std::string&> AnimEventOccured;
  engine::OwnedEvent<AnimEventTriggerDetector, float> AnimEventOccuredWithFloat;
  engine::OwnedEvent<AnimEventTriggerDetector> AnimEventOccuredNonParam;

  void OnAnimEvent(const std::string& text) { AnimEventOccured.Raise(text); }
  void OnAnimEventNonParam() { AnimEventOccuredNonParam.Raise(); }
  void OnAnimEventWithFloat(float value) { AnimEventOccuredWithFloat.Raise(value); }

  // Registers the three operations as named animation-event handlers of the object.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace MiniGameSystem::Animation
