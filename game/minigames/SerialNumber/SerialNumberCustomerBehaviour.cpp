/*
 * Gives the customer a single reaction, through PlayAnim directly or through a hit by the object.
 */
#include "game/minigames/SerialNumber/SerialNumberCustomerBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/SerialNumber/SerialNumberObjectBehaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

using MiniGameSystem::Managers::VibrationManager;

void SerialNumberCustomerBehaviour::PlayAnim(AnimStates state) {
  if (_isFinished) return;
  _isFinished = true;
  if (_animator) _animator->SetTrigger(ToString(state));
}

void SerialNumberCustomerBehaviour::OnCollisionEnter(const engine::Collision& collision) {
  // Contacts without a rigidbody are dropped before it is dereferenced, and other bodies do not
  // count as hits.
  if (!collision.rigidbody || !collision.rigidbody->gameObject()->GetComponent<SerialNumberObjectBehaviour>()) return;
  // Vibrates ahead of PlayAnim, whose one-time check would otherwise silence later hits.
  VibrationManager::Vibrate(VibrationManager::HapticTypes::HeavyImpact);
  PlayAnim(AnimStates::Sad);
}

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
