/*
 * Links the bite clip's event to OnBite for the component's lifetime: Awake registers the handler,
 * and OnDestroy removes it with the same object, event name and owner.
 */
#include "game/minigames/GoldenBite/GoldenBiteTesterBehaviour.h"

#include <functional>

#include "platform/engine/animation/AnimationEventHandlers.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

void GoldenBiteTesterBehaviour::Awake() {
  engine::Ref<GoldenBiteTesterBehaviour> self(this);
  engine::AnimationEventHandlers::Register(gameObject(), CallEvent, this, std::function<void()>([self] {
                                             // A call that arrives after the tester is gone does
                                             // nothing.
                                             if (self) self->Call();
                                           }));
}

void GoldenBiteTesterBehaviour::OnDestroy() { engine::AnimationEventHandlers::Unregister(gameObject(), CallEvent, this); }

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
