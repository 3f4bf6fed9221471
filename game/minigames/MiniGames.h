#pragma once
// The one list of built mini-games, one record a game, in kind order. The template lists, the
// authored levels, the autoplayer and the tests read it; adding a game adds one line to it.
#include <span>

#include "game/minigames/MiniGameModule.h"

namespace MiniGames {

std::span<const MiniGameModule> AllMiniGames();
// The built game of the kind; null when its game is not built.
const MiniGameModule* FindMiniGame(MiniGameSystem::GameData::MiniGameTypes kind);

}  // namespace MiniGames
