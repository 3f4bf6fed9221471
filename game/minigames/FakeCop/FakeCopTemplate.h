#pragma once
// The authored template of the fake-officer mini-game: the camera facing the character, the
// full-screen touch area on the game's canvas, the checking tool in the plane of the items,
// and two levels (two items, three items), every item zone within the tool's reach.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeCop_Minigame::FakeCopScripts {

constexpr const char* FakeCopTemplateAddress = "MiniGames/FakeCop";
constexpr int FakeCopLevelCount = 2;
constexpr float FillRaiseValue = 0.02f;
constexpr int VibrateFrequency = 5;

engine::GameObject* BuildFakeCopTemplate(engine::Transform* parent);
void RegisterFakeCopTemplate(const std::string& address = FakeCopTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FakeCopModule();

}  // namespace MiniGames::FakeCop_Minigame::FakeCopScripts
