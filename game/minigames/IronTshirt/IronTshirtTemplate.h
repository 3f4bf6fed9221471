#pragma once
// The authored template of the shirt-ironing mini-game: the camera before the ironing board,
// the touch area that drives the iron, the Real and Fake buttons under their clip, and two
// level templates: AOa with two customers (a real shirt, then a fake one) and AOb with three
// (fake, fake, real). Each level brings its iron with the shirt brush and its customers, each
// with a shirt on the board whose print the iron reveals.
#include <string>
#include <vector>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

constexpr const char* IronTshirtTemplateAddress = "MiniGames/IronTshirt";
constexpr int IronTshirtLevelCount = 2;
// The layer the shirt being ironed is put on: the only one the iron's brush paints.
constexpr int ShirtLayer = 8;
// The texels of a shirt's print grid, a side; the ironing ends at about 60 % of them.
constexpr int ShirtTexels = 48;
constexpr int ShirtTargetChangeValue = ShirtTexels * ShirtTexels * 6 / 10;

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildIronTshirtTemplate(engine::Transform* parent);
// The truth of each customer's shirt in the level (true: fake).
const std::vector<bool>& IronTshirtLevelSheet(int level);
void RegisterIronTshirtTemplate(const std::string& address = IronTshirtTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule IronTshirtModule();

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
