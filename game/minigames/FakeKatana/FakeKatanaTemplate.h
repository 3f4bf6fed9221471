#pragma once
// The authored template of the katana test: the camera on its rig, the swing area, and one
// level of three katanas (real, fake, real) over three vases, with the answer panel.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeKatana {

constexpr const char* FakeKatanaTemplateAddress = "MiniGames/FakeKatana";
constexpr int FakeKatanaLevelCount = 1;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildFakeKatanaTemplate(engine::Transform* parent);
// Registers the builder under the address.
void RegisterFakeKatanaTemplate(const std::string& address = FakeKatanaTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FakeKatanaModule();

}  // namespace MiniGames::FakeKatana
