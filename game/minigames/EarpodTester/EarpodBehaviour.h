#pragma once
// An earpod's authored type, carried by its fit report.
#include "game/minigames/EarpodTester/EarpodType.h"
#include "platform/engine/Component.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

class EarpodBehaviour : public engine::Behaviour {
 public:
  EarpodBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  EarpodType Type = EarpodType::Real;
};

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
