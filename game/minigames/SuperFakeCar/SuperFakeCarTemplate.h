#pragma once
// The authored template of the car inspection: the camera with its five moves, the finishing
// character, four touch particles, the progress bar and counter on the canvas, and one level
// of three steps of 3, 2 and 2 control points (21 taps). Timed for 60 frames a second.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

constexpr const char* SuperFakeCarTemplateAddress = "MiniGames/SuperFakeCar";
constexpr int SuperFakeCarLevelCount = 1;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildSuperFakeCarTemplate(engine::Transform* parent);
// Registers the builder under the address.
void RegisterSuperFakeCarTemplate(const std::string& address = SuperFakeCarTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule SuperFakeCarModule();

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
