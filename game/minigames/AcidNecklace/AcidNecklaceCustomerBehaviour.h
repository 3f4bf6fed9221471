#pragma once
// The customer who brought the necklaces: "Sad" when a fake one is called real, "Happy" when a
// real one is called real, and then wears it (the worn necklace grows from nothing).
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

class AcidNecklaceCustomerBehaviour : public engine::Behaviour {
 public:
  static constexpr float WornScale = 0.1f;
  static constexpr float WearDelay = 0.2f;
  static constexpr float WearSeconds = 0.3f;

  AcidNecklaceCustomerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::GameObject> _chainOG;

  void Sad();
  void Happy();

  void Start() override;
};

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
