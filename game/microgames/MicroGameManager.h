#pragma once
// The base of every micro-game. The micro-game contract comes with the micro-game host; the
// mini-game host only asks whether one is shown over the mini-game (2D).
#include "platform/engine/Component.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class MicroGameManager : public engine::Behaviour {
 public:
  virtual bool Is2DGame() const { return false; }
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
