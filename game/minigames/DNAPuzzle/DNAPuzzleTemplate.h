#pragma once
// The authored template of the DNA game: the shop seen from the front, the decision buttons,
// and three levels (AJa to AJc) of three, four and five pieces, one with two slots close
// enough that a piece touches both.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts {

constexpr const char* DNAPuzzleTemplateAddress = "MiniGames/DNAPuzzle";
constexpr int DNAPuzzleLevelCount = 3;

engine::GameObject* BuildDNAPuzzleTemplate(engine::Transform* parent);
void RegisterDNAPuzzleTemplate(const std::string& address = DNAPuzzleTemplateAddress);
MiniGameModule DNAPuzzleModule();

}  // namespace MiniGames::DNAPuzzle_Minigame::DNAPuzzleScripts
