/*
 * Cycles through a fixed set of particle objects, so quick taps can show several effects at once
 * without creating any.
 */
#include "game/minigames/SuperFakeCar/ParticleController.h"

#include <string>

#include "platform/engine/Log.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

void ParticleController::ParticleActivate_Touch(const engine::Vector3& point) {
  if (_touchParticle.empty()) {
    engine::Debug::LogError("SuperFakeCar content: there is no touch particle");
    return;
  }
  // From -1 the first tap takes entry 0, and three entries go 0, 1, 2, 0. A missing entry still
  // uses up its turn.
  _touchParticleCounter = (_touchParticleCounter + 1) % static_cast<int>(_touchParticle.size());
  auto* particle = _touchParticle[static_cast<std::size_t>(_touchParticleCounter)].Get();
  if (!particle) {
    engine::Debug::LogError("SuperFakeCar content: touch particle " + std::to_string(_touchParticleCounter) + " is missing");
    return;
  }
  particle->transform()->SetPosition(point);
  // One still active from an earlier tap must go off first, or switching it on would change
  // nothing.
  if (particle->activeSelf()) particle->SetActive(false);
  particle->SetActive(true);
}

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
