#pragma once
// The customer across the counter: cheers when the device is taken, is sad when a thrown
// device hits it (a heavy impact on every hit); it reacts once.
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

enum class AnimStates { Happy = 0, Sad = 1 };

class ElectronicsCheckerCustomerBehaviour : public engine::Behaviour {
 public:
  static const char* TriggerName(AnimStates state) { return state == AnimStates::Happy ? "Happy" : "Sad"; }

  ElectronicsCheckerCustomerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animation;

  void PlayAnim(AnimStates state);
  void OnCollisionEnter(const engine::Collision& collision) override;

  bool IsFinished() const { return _isFinished; }

 private:
  bool _isFinished = false;
};

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
