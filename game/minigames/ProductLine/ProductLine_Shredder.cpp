/*
 * Hands out landing slots in rotation to tapped products and fires the shredder's animation when
 * the level reports a shred.
 */
#include "game/minigames/ProductLine/ProductLine_Shredder.h"

#include "game/framework/extensions/Extensions.h"
#include "platform/engine/Log.h"

namespace MiniGames::ProductLine {

void ProductLine_Shredder::Shred() {
  if (_shredderAnimator) _shredderAnimator->SetTrigger("Shred");
}

// The index rises before it is used, so three slots are given as 1, 2, 0, 1. An empty slot entry
// still uses up its turn, is logged and gives null.
engine::Transform* ProductLine_Shredder::ReturnAvailableShredTransform() {
  ++_currentShredIndex;
  if (_shredTransforms.empty()) {
    engine::Debug::LogError("ProductLine content: the shredder has no slot");
    return nullptr;
  }
  const int slot = MiniGameSystem::Extensions::WrapIndex(_currentShredIndex, static_cast<int>(_shredTransforms.size()));
  engine::Transform* found = _shredTransforms[static_cast<std::size_t>(slot)].Get();
  if (!found) engine::Debug::LogError("ProductLine content: shredder slot " + std::to_string(slot) + " is missing");
  return found;
}

}  // namespace MiniGames::ProductLine
