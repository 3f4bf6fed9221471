#pragma once
// The authored template of the packing game: the box of places seen from the front, the man,
// the woman and the rewarded woman, the start and outro clips, and one level (ANa): two short
// places, a fat one and a long one, with objects to match.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

constexpr const char* FakeSaberTemplateAddress = "MiniGames/FakeSaber";
constexpr int FakeSaberLevelCount = 1;

engine::GameObject* BuildFakeSaberTemplate(engine::Transform* parent);
void RegisterFakeSaberTemplate(const std::string& address = FakeSaberTemplateAddress);
MiniGameModule FakeSaberModule();

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
