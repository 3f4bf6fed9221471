/*
 * Gives the customer a single reaction: PlayAnim latches on its first call, so whichever of Happy
 * or Sad arrives first stays and later requests do nothing.
 */
#include "game/minigames/FakeDetector/FakeDetectorCustomerBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeDetector/FakeDetectorObjectBehaviour.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

void FakeDetectorCustomerBehaviour::PlayAnim(AnimStates state) {
  if (_isFinished) return;
  // Latched before the animator check, so a call made without an animator still uses up the one
  // reaction.
  _isFinished = true;
  if (_animator) _animator->SetTrigger(TriggerName(state));
}

void FakeDetectorCustomerBehaviour::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || !collision.gameObject->GetComponentInParent<FakeDetectorObjectBehaviour>(true)) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::HeavyImpact);
  PlayAnim(AnimStates::Sad);
}

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
