#pragma once
// The authored list of micro-game templates, indexed by MicroGameTypes value.
#include <vector>

#include "platform/engine/Assets.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

struct MicroGamesTemplateList {
  std::vector<engine::AssetReference> MicroGameTemplates;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
