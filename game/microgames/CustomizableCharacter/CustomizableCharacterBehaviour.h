#pragma once
// A customised character placed in a mini-game; the contract refreshes its view when the
// mini-game activates. The character itself comes with the customizable-character screens.
#include "platform/engine/Component.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class CustomizableCharacterBehaviour : public engine::Behaviour {
 public:
  CustomizableCharacterBehaviour() { SetFrameCallbacks(engine::CallbackNone); }
  virtual void UpdateCharacterView() {}
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
