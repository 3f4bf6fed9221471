/*
 * Routes a numbered animation event to one of several callback lists. Awake registers a handler
 * under the object, the event name and this component, and OnDestroy unregisters with the same
 * three values. The handler hands its index to InvokeEventNumber, which can also be called
 * directly.
 */
#include "game/minigames/FootprintDetector/MultipleAnimationEventTrigger.h"

#include <functional>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/animation/AnimationEventHandlers.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

void MultipleAnimationEventTrigger::InvokeEventNumber(int index) {
  // The sign is tested first because a negative index cast to std::size_t becomes huge. With 3
  // lists, 0 to 2 pass, while 3 is logged and dropped.
  if (index < 0 || static_cast<std::size_t>(index) >= EventList.size()) {
    engine::Debug::LogError("FootprintDetector content: " + name() + " has no event list " + std::to_string(index) + " of " +
                            std::to_string(EventList.size()));
    return;
  }
  EventList[static_cast<std::size_t>(index)].Invoke();
}

void MultipleAnimationEventTrigger::Awake() {
  engine::Ref<MultipleAnimationEventTrigger> self(this);
  engine::AnimationEventHandlers::Register(gameObject(), EventName, this, std::function<void(int)>([self](int index) {
                                             if (self) self->InvokeEventNumber(index);
                                           }));
}

void MultipleAnimationEventTrigger::OnDestroy() { engine::AnimationEventHandlers::Unregister(gameObject(), EventName, this); }

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
