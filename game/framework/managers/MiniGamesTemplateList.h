#pragma once
// The authored list of mini-game templates: entry n is the template of MiniGameTypes n.
#include <vector>

#include "platform/engine/Assets.h"

namespace MiniGameSystem::Managers {

struct MiniGamesTemplateList {
  std::vector<engine::AssetReference> MiniGameTemplates;
};

}  // namespace MiniGameSystem::Managers
