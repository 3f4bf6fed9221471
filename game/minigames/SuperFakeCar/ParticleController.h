#pragma once
// The touch particles, used in turn: each tap restarts the next one at the tap.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

class ParticleController : public engine::Behaviour {
 public:
  ParticleController() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<engine::GameObject>> _touchParticle;

  // Places the next particle at the point and restarts it; a missing one is a content error.
  void ParticleActivate_Touch(const engine::Vector3& point);

  int Counter() const { return _touchParticleCounter; }

 private:
  int _touchParticleCounter = -1;
};

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
