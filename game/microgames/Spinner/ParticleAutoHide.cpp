/*
 * Schedules a hide whenever the object is enabled and cancels it on disable, so an object hidden
 * and shown again within 3.5 seconds gets a full new wait.
 */
#include "game/microgames/Spinner/ParticleAutoHide.h"

#include "platform/engine/GameObject.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

void ParticleAutoHide::OnEnable() {
  engine::Ref<engine::GameObject> self(gameObject());
  _hide = engine::Tween::DelayedCall(gameObject(), ShownSeconds, [self] {
            if (self) self->SetActive(false);
          }).SetIgnoreTimeScale(true);
}

void ParticleAutoHide::OnDisable() {
  if (_hide) engine::Tween::Cancel(gameObject(), _hide.uniqueId(), false);
  _hide = {};
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
