#pragma once
// The authored template of the credit-card game: the counter seen from above (160 pixels a
// world unit on a 1080 x 1920 screen), the decision buttons on the game's canvas, and one level
// of three cards: contactless and real, slide-only and fake, contactless and real.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

constexpr const char* FakeCreditCardTemplateAddress = "MiniGames/FakeCreditCard";
constexpr int FakeCreditCardLevelCount = 1;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildFakeCreditCardTemplate(engine::Transform* parent);
// Registers the builder under the address.
void RegisterFakeCreditCardTemplate(const std::string& address = FakeCreditCardTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FakeCreditCardModule();

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
