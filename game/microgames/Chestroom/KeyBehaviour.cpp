/*
 * Keeps the used flag apart from the animation: UseKey and ResetKey set it even when Trigger skips
 * a missing or inactive animator.
 */
#include "game/microgames/Chestroom/KeyBehaviour.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

void KeyBehaviour::Trigger(const char* name) {
  if (auto* animator = _animator.Get(); animator && animator->isActiveAndEnabled()) animator->SetTrigger(name);
}

void KeyBehaviour::UseKey() {
  _isUsed = true;
  Trigger("Use");
}

void KeyBehaviour::ResetKey() {
  _isUsed = false;
  Trigger("Reset");
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
