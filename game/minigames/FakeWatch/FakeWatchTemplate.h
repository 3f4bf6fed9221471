#pragma once
// The authored template of the watch inspection: one scene (camera looking along +z at the
// watch, the scrub area, three parts with their places, the joystick, the card and the
// decision panel) and three level records (a real watch, two fakes with other bands).
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeWatch {

constexpr const char* FakeWatchTemplateAddress = "MiniGames/FakeWatch";
constexpr int FakeWatchLevelCount = 2;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildFakeWatchTemplate(engine::Transform* parent);
void RegisterFakeWatchTemplate(const std::string& address = FakeWatchTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FakeWatchModule();

}  // namespace MiniGames::FakeWatch
