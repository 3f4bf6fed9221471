#pragma once
// The customer: reacts once, "Happy" when the object is taken or "Sad" when it is thrown back
// and hits (every hit gives a heavy haptic).
#include "game/minigames/SerialNumber/SerialNumberTypes.h"
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

class SerialNumberCustomerBehaviour : public engine::Behaviour {
 public:
  SerialNumberCustomerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;  // "Happy", "Sad"

  // Only the first call has an effect.
  void PlayAnim(AnimStates state);
  bool IsFinished() const { return _isFinished; }

  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool _isFinished = false;
};

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
