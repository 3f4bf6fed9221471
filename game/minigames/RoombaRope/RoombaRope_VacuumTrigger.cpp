/*
 * Turns a contact of the suction volume with a dirt spot into one of two outcomes, chosen by the
 * robot's IsFake. SetSuction enables or disables the volume, and colliders without a dirt
 * component are ignored.
 */
#include "game/minigames/RoombaRope/RoombaRope_VacuumTrigger.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/RoombaRope/RoombaRopeDirtBehaviour.h"
#include "game/minigames/RoombaRope/RoombaRopeRobotController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

using MiniGameSystem::Managers::VibrationManager;

void RoombaRope_VacuumTrigger::SetSuction(bool on) {
  if (_trigger) _trigger->SetEnabled(on);
}

void RoombaRope_VacuumTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !_robotController) return;
  auto* dirt = other->gameObject()->GetComponent<RoombaRopeDirtBehaviour>();
  if (!dirt) return;
  if (_robotController->IsFake) {
    dirt->ForceItAround();
    VibrationManager::Vibrate(VibrationManager::HapticTypes::RigidImpact);
    // Another spot touched while the effect is playing doesn't restart it.
    if (_fakeParticle && !_fakeParticle->isPlaying()) _fakeParticle->Play();
    return;
  }
  dirt->VacuumIt(_robotController->VacuumCenter.Get(), _robotController->VacuumSpeed);
  // Two random values per contact, so that the haptics of successive spots differ.
  VibrationManager::TransientVibration(engine::Random::Range(0.2f, 1.0f), engine::Random::Range(0.2f, 1.0f));
  if (_realParticle && !_realParticle->isPlaying()) _realParticle->Play();
}

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
