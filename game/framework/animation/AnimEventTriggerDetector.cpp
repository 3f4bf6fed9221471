/*
 * Binds three named animation events of the object to this component, whose handlers raise the
 * matching events for subscribers. Awake registers the handlers under this component as owner, and
 * OnDestroy removes them by the same names and owner.
 */
#include "game/framework/animation/AnimEventTriggerDetector.h"

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/animation/AnimationEventHandlers.h"

namespace MiniGameSystem::Animation {

using engine::AnimationEventHandlers;

void AnimEventTriggerDetector::Awake() {
  AnimationEventHandlers::Register(gameObject(), "OnAnimEvent", this,
                                   std::function<void(const std::string&)>([this](const std::string& text) {
                                     OnAnimEvent(text);
                                   }));
  AnimationEventHandlers::Register(gameObject(), "OnAnimEventNonParam", this,
                                   std::function<void()>([this] { OnAnimEventNonParam(); }));
  AnimationEventHandlers::Register(gameObject(), "OnAnimEventWithFloat", this,
                                   std::function<void(float)>([this](float value) { OnAnimEventWithFloat(value); }));
}

void AnimEventTriggerDetector::OnDestroy() {
  // The handlers capture this, so they must not outlast the component. A name added in Awake has
  // to be added here too.
  for (const char* name : {"OnAnimEvent", "OnAnimEventNonParam", "OnAnimEventWithFloat"})
    AnimationEventHandlers::Unregister(gameObject(), name, this);
}

}  // namespace MiniGameSystem::Animation
