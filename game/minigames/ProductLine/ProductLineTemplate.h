#pragma once
// The authored template of the product line: the camera seen from above (100 pixels a world
// unit on a 1080 x 1920 screen), the line running along +x at the ground plane's height, and
// one level of six products, two of them fake, won by four shreds.
#include <string>
#include <vector>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::ProductLine {

constexpr const char* ProductLineTemplateAddress = "MiniGames/ProductLine";

struct ProductLineLevelSheet {
  std::string name;
  std::vector<bool> fakes;  // the products on the line, from its start
  int totalFakeCount = 0;
  int slots = 3;
};

const std::vector<ProductLineLevelSheet>& ProductLineLevels();

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildProductLineTemplate(engine::Transform* parent,
                                             const std::vector<ProductLineLevelSheet>& levels = ProductLineLevels());
// Registers the builder under the address.
void RegisterProductLineTemplate(const std::string& address = ProductLineTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule ProductLineModule();

}  // namespace MiniGames::ProductLine
