#pragma once
// The scene's authored level list: one level for every level identifier whose game code names
// a mini-game, in identifier order. Its mini-game is the one the code names and its mini-game
// level is the variant letter (a = 0, b = 1, ...); the two games that index their levels
// without wrapping get the letter modulo their authored level count, from their record once
// they are built.
#include "game/framework/gamedata/LevelDataList.h"

namespace MiniGameSystem::Scene {

struct AuthoredLevels {
  // The authored level counts of the games that use the index directly, until they are built.
  static constexpr int CardSmugglerLevelCount = 5;
  static constexpr int FakeMoneyLevelCount = 5;

  static GameData::LevelDataList Build();
};

}  // namespace MiniGameSystem::Scene
