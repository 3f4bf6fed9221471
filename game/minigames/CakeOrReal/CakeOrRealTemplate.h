#pragma once
// The authored template of the cake-or-real mini-game: a kitchen table seen from the front,
// the scale in the middle, the plate on the left and the basket on the right (the camera
// pivot turns 25° toward each), the knife and three levels of two to four objects.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

constexpr const char* CakeOrRealTemplateAddress = "MiniGames/CakeOrReal";
constexpr int CakeOrRealLevelCount = 3;

engine::GameObject* BuildCakeOrRealTemplate(engine::Transform* parent);
void RegisterCakeOrRealTemplate(const std::string& address = CakeOrRealTemplateAddress);
MiniGameModule CakeOrRealModule();

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
