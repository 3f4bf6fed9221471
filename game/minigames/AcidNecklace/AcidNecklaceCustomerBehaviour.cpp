/*
 * Plays the customer's reactions through animator triggers and grows the worn necklace by a tween.
 */
#include "game/minigames/AcidNecklace/AcidNecklaceCustomerBehaviour.h"

#include "platform/engine/tween/Tween.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

void AcidNecklaceCustomerBehaviour::Start() {
  _animator = GetComponent<engine::Animator>();
  // Hidden by zero scale, so Happy only has to tween it up.
  if (_chainOG) _chainOG->transform()->SetLocalScale(engine::Vectors::Zero);
}

void AcidNecklaceCustomerBehaviour::Sad() {
  if (_animator) _animator->SetTrigger("Sad");
}

void AcidNecklaceCustomerBehaviour::Happy() {
  if (_animator) _animator->SetTrigger("Happy");
  // Full size is reached after 0.2 + 0.3 = 0.5 seconds.
  if (_chainOG) engine::Tween::Scale(_chainOG.Get(), engine::Vector3(WornScale), WearSeconds).SetDelay(WearDelay);
}

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
