/*
 * Passes reactions to the customer's animator and drops them when there is none.
 */
#include "game/minigames/CardSmuggler/CustomerBehaviour.h"

#include "platform/engine/GameObject.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

void CustomerBehaviour::OnEnable() {
  if (_lookedUp) return;
  // Set before searching, so a failed search is not repeated.
  _lookedUp = true;
  _animator = gameObject()->GetComponent<engine::Animator>();
}

void CustomerBehaviour::SetTrigger(const char* trigger) {
  if (_animator) _animator->SetTrigger(trigger);
}

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
