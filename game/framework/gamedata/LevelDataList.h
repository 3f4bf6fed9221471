#pragma once
// The authored list of levels, in authoring order; the level chain orders it by the level order.
#include <vector>

#include "game/framework/gamedata/LevelData.h"

namespace MiniGameSystem::GameData {

struct LevelDataList {
  std::vector<LevelData> Levels;
};

}  // namespace MiniGameSystem::GameData
