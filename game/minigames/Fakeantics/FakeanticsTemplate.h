#pragma once
// The authored template of the antique check: the camera looking at the antique, the crate
// around it, the rubbing tool with its two rewarded models and particles, the decision panel,
// and one level.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::Fakeantics {

constexpr const char* FakeanticsTemplateAddress = "MiniGames/Fakeantics";
constexpr int FakeanticsLevelCount = 1;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildFakeanticsTemplate(engine::Transform* parent);
// Registers the builder under the address.
void RegisterFakeanticsTemplate(const std::string& address = FakeanticsTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FakeanticsModule();

}  // namespace MiniGames::Fakeantics
