#include "game/scene/AuthoredLevels.h"

#include <string>

namespace MiniGameSystem::Scene {

using GameData::LevelIDs;
using GameData::MiniGameTypes;

GameData::LevelDataList AuthoredLevels::Build() {
  GameData::LevelDataList list;
  for (int i = 0; i < GameData::LevelIDsCount; ++i) {
    const auto id = static_cast<LevelIDs>(i);
    const std::string name(GameData::ToString(id));
    const auto type = GameData::MiniGameTypeOfGameCode(GameData::GameCode(id));
    if (!type) continue;
    int level = name.back() - 'a';
    if (*type == MiniGameTypes::CardSmuggler) level %= CardSmugglerLevelCount;
    if (*type == MiniGameTypes::FakeMoney) level %= FakeMoneyLevelCount;
    list.Levels.emplace_back("Level " + name, id, *type, level);
  }
  return list;
}

}  // namespace MiniGameSystem::Scene
