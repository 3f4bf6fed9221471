/*
 * Connects a named animation event on this object to the start of play in the current Controller.
 * The registration lasts from Awake to OnDestroy, and an event that comes while there is no
 * Controller is ignored.
 */
#include "game/minigames/MeltingGoods/AnimEventTrigger.h"

#include <functional>

#include "game/minigames/MeltingGoods/Controller.h"
#include "platform/engine/animation/AnimationEventHandlers.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

void AnimEventTrigger::StartAnimEvent() {
  if (auto* controller = Controller::Instance.Get()) controller->StartGame();
}

void AnimEventTrigger::Awake() {
  engine::Ref<AnimEventTrigger> self(this);
  engine::AnimationEventHandlers::Register(gameObject(), StartEvent, this, std::function<void()>([self] {
                                             if (self) self->StartAnimEvent();
                                           }));
}

// Uses the same object, event name and owner as the registration in Awake.
void AnimEventTrigger::OnDestroy() { engine::AnimationEventHandlers::Unregister(gameObject(), StartEvent, this); }

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
