/*
 * Registers a handler for its object's animation event on waking and removes it on destruction. A
 * fired event runs the callback list, and the handler's Ref makes a call after destruction do
 * nothing.
 */
#include "game/minigames/FakeDetector/AnimationEventTrigger.h"

#include <functional>

#include "platform/engine/animation/AnimationEventHandlers.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

void AnimationEventTrigger::Awake() {
  engine::Ref<AnimationEventTrigger> self(this);
  engine::AnimationEventHandlers::Register(gameObject(), EventName, this, std::function<void()>([self] {
                                             if (self) self->InvokeEvent();
                                           }));
}

void AnimationEventTrigger::OnDestroy() { engine::AnimationEventHandlers::Unregister(gameObject(), EventName, this); }

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
