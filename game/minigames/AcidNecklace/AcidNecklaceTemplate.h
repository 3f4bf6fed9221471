#pragma once
// The authored template of the acid necklace mini-game: the camera on the counter, the acid
// bath below the necklaces, the real necklace to drag first and the fake one waiting off to
// the right, the default and the rewarded customer, the full-screen drag area and the Real
// and Fake buttons. One level, AIa.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

constexpr const char* AcidNecklaceTemplateAddress = "MiniGames/AcidNecklace";
constexpr int AcidNecklaceLevelCount = 1;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildAcidNecklaceTemplate(engine::Transform* parent);
void RegisterAcidNecklaceTemplate(const std::string& address = AcidNecklaceTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule AcidNecklaceModule();

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
