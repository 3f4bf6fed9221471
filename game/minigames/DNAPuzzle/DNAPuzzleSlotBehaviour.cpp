/*
 * Fades the slot's outline to clear over 0.2 s and leaves its collider and its emptiness as they
 * are.
 */
#include "game/minigames/DNAPuzzle/DNAPuzzleSlotBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

void DNAPuzzleSlotBehaviour::Vanish() {
  if (_dashLine) engine::Tween::ColorTo(_dashLine->gameObject(), engine::Color::Clear(), VanishSeconds);
}

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
