/*
 * Plays the customer's single reaction, whichever comes first: one asked for by the level or the
 * sad one caused by a hit. A flag set on the first request blocks later ones.
 */
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerCustomerBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerObjectBehaviour.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

using MiniGameSystem::Managers::VibrationManager;

void ElectronicsCheckerCustomerBehaviour::PlayAnim(AnimStates state) {
  if (_isFinished) return;
  // Set even when there is no animator, so IsFinished still turns true.
  _isFinished = true;
  if (_animation) _animation->SetTrigger(TriggerName(state));
}

void ElectronicsCheckerCustomerBehaviour::OnCollisionEnter(const engine::Collision& collision) {
  // Searching the parents lets a hit by any child piece of the device count.
  if (!collision.gameObject || !collision.gameObject->GetComponentInParent<ElectronicsCheckerObjectBehaviour>(true)) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::HeavyImpact);
  PlayAnim(AnimStates::Sad);
}

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
