#pragma once
// The customer who brought the rock: its photo frame hides when the rock is shown; happy when
// the rock is taken, sad when a thrown rock hits it (with a heavy impact); it reacts once.
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

class FootprintDetectorCustomerBehaviour : public engine::Behaviour {
 public:
  enum class AnimStates { Happy = 0, Sad = 1 };
  static const char* TriggerName(AnimStates state) { return state == AnimStates::Happy ? "Happy" : "Sad"; }

  FootprintDetectorCustomerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::GameObject> _frame;

  void PlayAnim(AnimStates state);
  void HideFrame();
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  bool _isFinished = false;
};

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
