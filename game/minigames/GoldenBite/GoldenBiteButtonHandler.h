#pragma once
// One decision button: a finger down on it (not a click) raises its authored answer while
// anything listens.
#include "game/minigames/DecisionButtons.h"
#include "game/minigames/GoldenBite/Falsity.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

using GoldenBiteButtonHandler = DecisionButtonHandler<Falsity>;

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
