#pragma once
// The two decision buttons and their animation, a value: every copy has its own answer chain.
#include "game/minigames/GoldenBite/GoldenBiteButtonHandler.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

using ButtonContainer = DecisionButtonContainer<Falsity>;

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
