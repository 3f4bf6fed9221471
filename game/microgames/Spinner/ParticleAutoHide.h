#pragma once
// The wheel's particles: they hide themselves a while after they are shown (unscaled time).
#include "platform/engine/Component.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

class ParticleAutoHide : public engine::Behaviour {
 public:
  static constexpr float ShownSeconds = 3.5f;

  ParticleAutoHide() { SetFrameCallbacks(engine::CallbackNone); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TweenDescr _hide;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
