#pragma once
// The two decision buttons and their animation, a value: every copy has its own answer chain.
#include "game/minigames/FakeID/FakeIDButtonHandler.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

using ButtonContainer = DecisionButtonContainer<Falsity>;

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
