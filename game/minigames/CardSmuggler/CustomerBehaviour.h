#pragma once
// The customer who hands over the items: reacts to an answer through its animator's triggers.
// The animator is the one on its own object, found when it is first enabled.
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

class CustomerBehaviour : public engine::Behaviour {
 public:
  CustomerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;

  void Happy() { SetTrigger("Happy"); }
  void Angry() { SetTrigger("Angry"); }
  void Sad() { SetTrigger("Sad"); }

  void OnEnable() override;

 private:
  void SetTrigger(const char* trigger);
  bool _lookedUp = false;
};

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
