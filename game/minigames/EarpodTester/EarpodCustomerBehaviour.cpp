/*
 * Turns reaction calls into delayed animator triggers and plays or stops the two particle systems
 * that show the sound.
 */
#include "game/minigames/EarpodTester/EarpodCustomerBehaviour.h"

#include <string>

#include "platform/engine/tween/Tween.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

void EarpodCustomerBehaviour::TriggerLater(const char* trigger) {
  // The delayed call owns a copy of the name and checks the animator again, since either could be
  // gone by then.
  engine::Ref<engine::Animator> animator(_animator.Get());
  engine::Tween::DelayedCall(gameObject(), ReactionDelay, [animator, name = std::string(trigger)] {
    if (animator) animator->SetTrigger(name);
  });
}

void EarpodCustomerBehaviour::PlayRealSound() {
  if (_realSound) _realSound->Play(true);
}

void EarpodCustomerBehaviour::PlayFakeSound() {
  if (_fakeSound) _fakeSound->Play(true);
}

void EarpodCustomerBehaviour::DisableAllSound() {
  for (auto* sound : {_realSound.Get(), _fakeSound.Get()})
    if (sound) sound->Stop(true);
}

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
