#pragma once
// The authored template of the shell-game mini-game: the camera with its intro, the touch
// area in front of the boxes, three gift boxes (the middle one real), the customer and the
// shuffle that swaps the boxes twice. Every level plays this one scene.
#include <string>
#include <vector>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts {

constexpr const char* FindTheRealTemplateAddress = "MiniGames/FindTheReal";
// The levels that name this game (Sa to Sc), all the same scene.
constexpr int FindTheRealLevelCount = 3;

// Builds the mini-game's tree under parent, its boxes real where the list says (the middle one
// of three by default), and returns its root (inactive, as templates are).
engine::GameObject* BuildFindTheRealTemplate(engine::Transform* parent, const std::vector<bool>& realBoxes = {false, true, false});
void RegisterFindTheRealTemplate(const std::string& address = FindTheRealTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule FindTheRealModule();

}  // namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts
