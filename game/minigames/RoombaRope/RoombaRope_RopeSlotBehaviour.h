#pragma once
// A slot of the robot, with its trigger volume: it takes the rope head of its own kind.
#include "game/minigames/RoombaRope/RoombaRopeTypes.h"
#include "platform/engine/Component.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

class RoombaRope_RopeSlotBehaviour : public engine::Behaviour {
 public:
  RoombaRope_RopeSlotBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  RoombaRopeScripts::RopeType RopeType = RoombaRopeScripts::RopeType::Type1;
};

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
