#pragma once
// The authored template of the atom master mini-game: the camera over the table, the injector
// with its controller and target point, three small atoms on the atoms' layer spaced so the
// injector's reach meets one at a time, the big (fake) atom beyond the table, the reference
// picture and the Real and Fake buttons. Three levels, ADa to ADc, play the same scene.
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

constexpr const char* AtomMasterTemplateAddress = "MiniGames/AtomMaster";
constexpr int AtomMasterLevelCount = 3;
// The physics layer of the atoms still to inject.
constexpr int AtomLayer = 10;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildAtomMasterTemplate(engine::Transform* parent);
void RegisterAtomMasterTemplate(const std::string& address = AtomMasterTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule AtomMasterModule();

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
