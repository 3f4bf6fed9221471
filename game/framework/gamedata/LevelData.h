#pragma once
// One authored level: which mini-game it plays, which of that game's own levels, and its
// identifier in the level order.
#include <string>
#include <utility>

#include "game/framework/gamedata/LevelIDs.h"
#include "game/framework/gamedata/MiniGameTypes.h"

namespace MiniGameSystem::GameData {

class LevelData {
 public:
  LevelData() = default;
  LevelData(MiniGameTypes type, int miniGameLevelIndex)
      : _miniGameLevelIndex(miniGameLevelIndex), _miniGameType(type) {}
  // The authored form: label, identifier, kind and the mini-game's own level index.
  LevelData(std::string levelName, LevelIDs levelId, MiniGameTypes type, int miniGameLevelIndex)
      : _levelName(std::move(levelName)),
        _miniGameLevelIndex(miniGameLevelIndex),
        _levelID(levelId),
        _miniGameType(type) {}

  const std::string& LevelName() const { return _levelName; }
  int MiniGameLevel() const { return _miniGameLevelIndex; }
  LevelIDs LevelID() const { return _levelID; }
  MiniGameTypes MiniGameType() const { return _miniGameType; }

 private:
  std::string _levelName;  // authoring label only
  int _miniGameLevelIndex = 0;
  LevelIDs _levelID = LevelIDs::Aa;
  MiniGameTypes _miniGameType = MiniGameTypes::FakeDetector;
};

}  // namespace MiniGameSystem::GameData
