/*
 * Builds the level list by walking the level identifiers and reading two things from each: the
 * mini-game from its game code and the mini-game level from the last letter of its name.
 * Identifiers whose code gives no mini-game are passed over.
 */
#include "game/scene/AuthoredLevels.h"

#include <string>

#include "game/minigames/MiniGames.h"

namespace MiniGameSystem::Scene {

using GameData::LevelIDs;
using GameData::MiniGameTypes;

namespace {

// The level count of a game that indexes its levels directly: its record's, else the fallback.
int DirectLevelCount(MiniGameTypes type, int fallback) {
  const auto* module = ::MiniGames::FindMiniGame(type);
  // A count of 0 is treated like a missing record, which also keeps the modulo in Build from
  // dividing by zero.
  return module && module->LevelCount > 0 ? module->LevelCount : fallback;
}

}  // namespace

GameData::LevelDataList AuthoredLevels::Build() {
  const int cardSmugglerCount = DirectLevelCount(MiniGameTypes::CardSmuggler, CardSmugglerLevelCount);
  const int fakeMoneyCount = DirectLevelCount(MiniGameTypes::FakeMoney, FakeMoneyLevelCount);
  GameData::LevelDataList list;
  for (int i = 0; i < GameData::LevelIDsCount; ++i) {
    const auto id = static_cast<LevelIDs>(i);
    const std::string name(GameData::ToString(id));
    const auto type = GameData::MiniGameTypeOfGameCode(GameData::GameCode(id));
    if (!type) continue;
    // Relies on names ending in a lowercase letter. A final 'g' gives 6, which a count of 5 wraps
    // to 1.
    int level = name.back() - 'a';
    if (*type == MiniGameTypes::CardSmuggler) level %= cardSmugglerCount;
    if (*type == MiniGameTypes::FakeMoney) level %= fakeMoneyCount;
    list.Levels.emplace_back("Level " + name, id, *type, level);
  }
  return list;
}

}  // namespace MiniGameSystem::Scene
