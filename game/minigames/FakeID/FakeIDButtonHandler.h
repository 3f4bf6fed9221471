#pragma once
// One decision button: a finger down on it (not a click) raises its authored answer while
// anything listens.
#include "game/minigames/DecisionButtons.h"
#include "game/minigames/FakeID/Falsity.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

using FakeIDButtonHandler = DecisionButtonHandler<Falsity>;

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
