#pragma once
// The authored template of the gold-bite mini-game: a perspective camera on the tester, the
// canvas with the two decision buttons, the tutorial hand, and its level of three coins.
#include <string>
#include <vector>

#include "game/minigames/GoldenBite/Falsity.h"
#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

constexpr const char* GoldenBiteTemplateAddress = "MiniGames/GoldenBite";

// One level: its name and the truth of each coin, in playing order.
struct GoldenBiteLevelSheet {
  std::string name;
  std::vector<Falsity> coins;
};

const std::vector<GoldenBiteLevelSheet>& GoldenBiteLevels();
engine::GameObject* BuildGoldenBiteLevel(engine::Transform* parent, const GoldenBiteLevelSheet& sheet);
// Builds the mini-game's tree under parent with the given levels (the authored ones by
// default) and returns its root (inactive, as templates are).
engine::GameObject* BuildGoldenBiteTemplate(engine::Transform* parent,
                                            const std::vector<GoldenBiteLevelSheet>& levels = GoldenBiteLevels());
void RegisterGoldenBiteTemplate(const std::string& address = GoldenBiteTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule GoldenBiteModule();

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
