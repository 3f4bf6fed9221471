/*
 * Connects two clip events by name to the callback lists, from Awake until destruction.
 */
#include "game/minigames/AtomMaster/AtomMasterAnimationEventTrigger.h"

#include <functional>

#include "platform/engine/animation/AnimationEventHandlers.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

void AtomMasterAnimationEventTrigger::Awake() {
  // The stored handlers hold a reference that they test, so a call after the component is gone
  // does nothing.
  engine::Ref<AtomMasterAnimationEventTrigger> self(this);
  engine::AnimationEventHandlers::Register(gameObject(), FirstEventName, this, std::function<void()>([self] {
                                             if (self) self->InvokeEventFirst();
                                           }));
  engine::AnimationEventHandlers::Register(gameObject(), SecondEventName, this, std::function<void()>([self] {
                                             if (self) self->InvokeEventSecond();
                                           }));
}

// Unregisters with the same object, names and owner that Awake registered; change both together.
void AtomMasterAnimationEventTrigger::OnDestroy() {
  engine::AnimationEventHandlers::Unregister(gameObject(), FirstEventName, this);
  engine::AnimationEventHandlers::Unregister(gameObject(), SecondEventName, this);
}

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
