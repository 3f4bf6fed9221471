#pragma once
// The authored template of the vase mini-game: an orthographic camera looking along +z (a drag
// moves a piece in x and y, the depth approach alone in z), the original picture, the Real and
// Fake buttons, and the row of vases, the first in place and each later one under an inactive
// parent off to the side, with their pieces waiting beside the row. Two levels, Xa and Xb,
// play the same row: a real vase of 2 pieces, then a fake of 3.
#include <string>
#include <vector>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

constexpr const char* BrokenVaseTemplateAddress = "MiniGames/BrokenVase";
constexpr int BrokenVaseLevelCount = 2;

// One vase of an authored row.
struct VaseSheet {
  bool fake = false;
  int pieces = 2;
  bool breakable = true;  // a fake vase carries its breakable body
};

// The row every level plays.
std::vector<VaseSheet> AuthoredRow();

// Builds the mini-game's tree under parent with the row and returns its root (inactive, as
// templates are).
engine::GameObject* BuildBrokenVaseTemplate(engine::Transform* parent, const std::vector<VaseSheet>& row = AuthoredRow());
void RegisterBrokenVaseTemplate(const std::string& address = BrokenVaseTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule BrokenVaseModule();

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
