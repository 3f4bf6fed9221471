/*
 * Ties two named animation events to the component's looking flag for as long as the component
 * lives. Awake registers the handlers and OnDestroy removes them, using the same object, names and
 * owner.
 */
#include "game/minigames/Proposal/CharacterAnimEvent.h"

#include <functional>

#include "platform/engine/animation/AnimationEventHandlers.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

void CharacterAnimEvent::Awake() {
  // The handlers hold a reference that is tested on each call, so an event arriving after the
  // component has gone does nothing.
  engine::Ref<CharacterAnimEvent> self(this);
  engine::AnimationEventHandlers::Register(gameObject(), "Looking_True", this, std::function<void()>([self] {
                                             if (self) self->Looking_True();
                                           }));
  engine::AnimationEventHandlers::Register(gameObject(), "Looking_False", this, std::function<void()>([self] {
                                             if (self) self->Looking_False();
                                           }));
}

void CharacterAnimEvent::OnDestroy() {
  engine::AnimationEventHandlers::Unregister(gameObject(), "Looking_True", this);
  engine::AnimationEventHandlers::Unregister(gameObject(), "Looking_False", this);
}

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
