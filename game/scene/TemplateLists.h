#pragma once
// The scene's two template lists (one address per mini-game kind and per micro-game kind) and
// the registration of the templates of the built mini-games and micro-games. An address whose
// game is not built yet stays unregistered: the level chain skips its levels, and a micro-game
// kind without a template counts as finished at once.
#include <string>

#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/microgames/MicroGameTypes.h"

namespace MiniGameSystem::Scene {

struct TemplateLists {
  static constexpr const char* MiniGameListAddress = "Lists/MiniGameTemplates";
  static constexpr const char* MicroGameListAddress = "Lists/MicroGameTemplates";
  static constexpr int MicroGameTypesCount = GameMechBehaviours::MicroGames::MicroGameTypesCount;

  static std::string MiniGameAddress(GameData::MiniGameTypes type);
  static std::string MicroGameAddress(GameMechBehaviours::MicroGames::MicroGameTypes type);

  // Registers both lists, every built template at its address and the on-screen keyboard's.
  static void Register();
};

}  // namespace MiniGameSystem::Scene
