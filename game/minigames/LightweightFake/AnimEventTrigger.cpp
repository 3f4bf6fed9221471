/*
 * Ties the named animation event on this object to the authored callbacks, from Awake until
 * OnDestroy.
 */
#include "game/minigames/LightweightFake/AnimEventTrigger.h"

#include <functional>

#include "platform/engine/animation/AnimationEventHandlers.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

void AnimEventTrigger::Awake() {
  // The handler tests this reference, so an event that outlives the component does nothing.
  engine::Ref<AnimEventTrigger> self(this);
  engine::AnimationEventHandlers::Register(gameObject(), EventName, this, std::function<void()>([self] {
                                             if (self) self->ActivateAnimEvent();
                                           }));
}

void AnimEventTrigger::OnDestroy() { engine::AnimationEventHandlers::Unregister(gameObject(), EventName, this); }

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
