/*
 * Plays the customer's reaction and lets the first one win: PlayAnim sets a flag that turns later
 * calls into nothing, whether they come from a collision or from the level's decision.
 */
#include "game/minigames/FootprintDetector/FootprintDetectorCustomerBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FootprintDetector/FootprintDetectorObjectBehaviour.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

void FootprintDetectorCustomerBehaviour::PlayAnim(AnimStates state) {
  if (_isFinished) return;
  _isFinished = true;
  if (_animator) _animator->SetTrigger(TriggerName(state));
}

void FootprintDetectorCustomerBehaviour::HideFrame() {
  if (_frame) _frame->SetActive(false);
}

void FootprintDetectorCustomerBehaviour::OnCollisionEnter(const engine::Collision& collision) {
  // The collider may belong to a child of the rock, so the parents are searched as well. The
  // haptic below follows every such hit, even after the reaction has been spent.
  if (!collision.gameObject || !collision.gameObject->GetComponentInParent<FootprintDetectorObjectBehaviour>(true)) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::HeavyImpact);
  PlayAnim(AnimStates::Sad);
}

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
