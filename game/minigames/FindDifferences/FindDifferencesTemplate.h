#pragma once
// The authored template of the spot-the-differences mini-game: the camera and its place, the
// unaltered picture's place above the altered copy, the miss area behind the copy, the counter
// and the bar, the environment with its outro, and two levels (five and seven differences;
// one of the seven without an animator).
#include <string>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

constexpr const char* FindDifferencesTemplateAddress = "MiniGames/FindDifferences";
// The levels that name this game (Ba, Bb).
constexpr int FindDifferencesLevelCount = 2;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildFindDifferencesTemplate(engine::Transform* parent);
void RegisterFindDifferencesTemplate(const std::string& address = FindDifferencesTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FindDifferencesModule();

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
