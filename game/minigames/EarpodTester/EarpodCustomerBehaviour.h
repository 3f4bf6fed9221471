#pragma once
// The customer who tries the earpods on: reacts to the sound by triggers set a tenth of a
// second after the call ("Real", "Fake", "Idle"), shows the sound heard by one of two particle
// systems, and wears the earpod of the other ear.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

class EarpodCustomerBehaviour : public engine::Behaviour {
 public:
  static constexpr float ReactionDelay = 0.1f;

  EarpodCustomerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::ParticleSystem> _realSound;
  engine::Ref<engine::ParticleSystem> _fakeSound;
  engine::Ref<engine::GameObject> EarpodLeft;

  void OnRealSound() { TriggerLater("Real"); }
  void OnFakeSound() { TriggerLater("Fake"); }
  void Idle() { TriggerLater("Idle"); }
  void PlayRealSound();
  void PlayFakeSound();
  void DisableAllSound();

 private:
  void TriggerLater(const char* trigger);
};

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
