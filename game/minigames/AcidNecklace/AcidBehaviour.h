#pragma once
// The acid bath's trigger: a necklace that enters it for the first time reacts to the dip, and
// one that leaves it for the first time reacts to coming out. Later dips change nothing.
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

class AcidBehaviour : public engine::Behaviour {
 public:
  AcidBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
