#pragma once
// A key of the chest room: used by opening a chest, reset for the next round of keys.
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class KeyBehaviour : public engine::Behaviour {
 public:
  KeyBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;

  bool IsUsed() const { return _isUsed; }
  void UseKey();
  void ResetKey();

 private:
  void Trigger(const char* name);
  bool _isUsed = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
