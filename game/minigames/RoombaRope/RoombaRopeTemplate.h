#pragma once
// The authored template of the robot-vacuum mini-game: the camera with its two views (the
// customer, the platform), the shared touch area, the Real and Fake buttons under their clip,
// and two levels: AQa, a real robot with two rope heads, and AQb, a fake one with three. Each
// level brings its customer, five dirt spots of two or three looks, the two hints and the
// robot's template (body, cover, fans, suction, heads and their slots).
#include <string>
#include <vector>

#include "game/minigames/MiniGameModule.h"
#include "game/minigames/RoombaRope/RoombaRopeTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

constexpr const char* RoombaRopeTemplateAddress = "MiniGames/RoombaRope";
constexpr int RoombaRopeLevelCount = 2;

struct RoombaRopeLevelSheet {
  const char* name;
  bool fake;
  std::vector<RopeType> heads;  // one head, and its slot, of each kind
};
const RoombaRopeLevelSheet& RoombaRopeLevel(int level);

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildRoombaRopeTemplate(engine::Transform* parent);
void RegisterRoombaRopeTemplate(const std::string& address = RoombaRopeTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule RoombaRopeModule();

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
