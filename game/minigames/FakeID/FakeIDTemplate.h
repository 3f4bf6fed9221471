#pragma once
// The authored template of the ID-check mini-game: a camera over the desk, the canvas with
// the two decision buttons, and its level of four people.
#include <string>
#include <vector>

#include "game/minigames/FakeID/Falsity.h"
#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

constexpr const char* FakeIDTemplateAddress = "MiniGames/FakeID";

// One level: its name and the truth of each card, in line order.
struct FakeIDLevelSheet {
  std::string name;
  std::vector<Falsity> line;
};

// The authored levels.
const std::vector<FakeIDLevelSheet>& FakeIDLevels();
// Builds one level's tree under parent and returns its root.
engine::GameObject* BuildFakeIDLevel(engine::Transform* parent, const FakeIDLevelSheet& sheet);
// Builds the mini-game's tree under parent with the given levels (the authored ones by
// default) and returns its root (inactive, as templates are).
engine::GameObject* BuildFakeIDTemplate(engine::Transform* parent, const std::vector<FakeIDLevelSheet>& levels = FakeIDLevels());
// Registers the builder under the address.
void RegisterFakeIDTemplate(const std::string& address = FakeIDTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FakeIDModule();

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
