/*
 * Instantiates the shared VerdictMinigame code for the product line's types.
 */
#include "game/minigames/ProductLine/ProductLine_Minigame.h"

#include "game/minigames/VerdictMinigameDefinitions.h"

template class MiniGames::VerdictMinigame<MiniGames::ProductLine::ProductLine_Minigame, MiniGames::ProductLine::ProductLine_Gameplay>;
