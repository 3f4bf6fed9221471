/*
 * Listens for the intro's end event on its own object from Awake until OnDestroy, using itself as
 * the owner key for both calls.
 */
#include "game/minigames/FindTheReal/FindTheRealCameraAnimationEvent.h"

#include <functional>

#include "platform/engine/animation/AnimationEventHandlers.h"

namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts {

void FindTheRealCameraAnimationEvent::Awake() {
  // The handler holds a Ref and tests it, so an event that arrives after this component is gone
  // does nothing.
  engine::Ref<FindTheRealCameraAnimationEvent> self(this);
  engine::AnimationEventHandlers::Register(gameObject(), IntroEndEvent, this, std::function<void()>([self] {
                                             if (self) self->IntroEnd();
                                           }));
}

void FindTheRealCameraAnimationEvent::OnDestroy() {
  engine::AnimationEventHandlers::Unregister(gameObject(), IntroEndEvent, this);
}

}  // namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts
