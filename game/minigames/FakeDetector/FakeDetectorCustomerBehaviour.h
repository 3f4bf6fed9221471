#pragma once
// The customer: happy when the shoe is taken, sad when a thrown shoe hits it (with a heavy
// impact on every hit); its animation changes once.
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorCustomerBehaviour : public engine::Behaviour {
 public:
  enum class AnimStates { Happy = 0, Sad = 1 };
  static const char* TriggerName(AnimStates state) { return state == AnimStates::Happy ? "Happy" : "Sad"; }

  FakeDetectorCustomerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;

  void PlayAnim(AnimStates state);
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool _isFinished = false;
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
