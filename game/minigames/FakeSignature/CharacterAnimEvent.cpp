/*
 * Ties an animation event on this object to the controller: when the clip fires it, the controller
 * is asked for the next object to control, or nothing happens if there is no controller.
 */
#include "game/minigames/FakeSignature/CharacterAnimEvent.h"

#include <functional>

#include "game/minigames/FakeSignature/Controller.h"
#include "platform/engine/animation/AnimationEventHandlers.h"

namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts {

void CharacterAnimEvent::Awake() {
  engine::Ref<CharacterAnimEvent> self(this);
  engine::AnimationEventHandlers::Register(gameObject(), StartEvent, this, std::function<void()>([self] {
                                             if (self) self->StartAnimEvent();
                                           }));
}

// Uses the same object, event and owner as Awake, so exactly that registration is withdrawn.
void CharacterAnimEvent::OnDestroy() { engine::AnimationEventHandlers::Unregister(gameObject(), StartEvent, this); }

void CharacterAnimEvent::StartAnimEvent() {
  if (auto* controller = Controller::Instance.Get()) controller->GetNextObjectToControl();
}

}  // namespace MiniGames::FakeSignature_Minigame::FakeSignatureScripts
