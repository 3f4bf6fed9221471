#pragma once
// What the rest of the system knows of a built mini-game: its kind, how its template is
// registered, how many levels it authors, whether it can be lost, and its scripted player.
// Each game's folder defines its record beside its template; AllMiniGames() lists them.
#include <string>

#include "game/framework/gamedata/MiniGameTypes.h"

namespace MiniGameSystem::Managers {
class MiniGameManager;
}

namespace MiniGames {

class ScriptedPlayer;

struct MiniGameModule {
  MiniGameSystem::GameData::MiniGameTypes Kind{};
  // Registers the mini-game's template under the address.
  void (*RegisterTemplate)(const std::string& address) = nullptr;
  int LevelCount = 0;
  // A game that cannot fail answers wrong in a failure play and still ends in a success.
  bool CanFail = true;
  // The scripted player on the live mini-game's root (added once, then reused), so it dies
  // with the game; null when the game is not of this module's kind.
  ScriptedPlayer* (*AddPlayer)(MiniGameSystem::Managers::MiniGameManager& game) = nullptr;
};

}  // namespace MiniGames
