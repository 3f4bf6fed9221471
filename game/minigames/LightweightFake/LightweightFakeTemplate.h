#pragma once
// The authored template of the lightweight game: the suitcase seen from above, the intro that
// opens it, the magnet tool of three slots with its collection area in reach, the outro of
// camera, box and character, and one level (AHa) of five items.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

constexpr const char* LightweightFakeTemplateAddress = "MiniGames/LightweightFake";
constexpr int LightweightFakeLevelCount = 1;

engine::GameObject* BuildLightweightFakeTemplate(engine::Transform* parent);
void RegisterLightweightFakeTemplate(const std::string& address = LightweightFakeTemplateAddress);
MiniGameModule LightweightFakeModule();

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
