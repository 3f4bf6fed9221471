#pragma once
// The authored template of the picture-or-real game: the camera looking at the turntable, the
// canvas with the shared drag area, the tutorial hand and the Decide button, and three level
// variants of one, two and three stages. Timed for 60 frames a second.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

constexpr const char* PictureOrRealTemplateAddress = "MiniGames/PictureOrReal";
constexpr int PictureOrRealLevelCount = 3;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildPictureOrRealTemplate(engine::Transform* parent);
// Registers the builder under the address.
void RegisterPictureOrRealTemplate(const std::string& address = PictureOrRealTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule PictureOrRealModule();

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
