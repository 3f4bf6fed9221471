/*
 * Explicitly instantiates the VerdictMinigame template for this game, using the member definitions
 * from the included header.
 */
#include "game/minigames/FakeJewel/FakeJewel_Minigame.h"

#include "game/minigames/FakeJewel/FakeJewel_Gameplay.h"
#include "game/minigames/VerdictMinigameDefinitions.h"

template class MiniGames::VerdictMinigame<MiniGames::FakeJewel::FakeJewel_Minigame, MiniGames::FakeJewel::FakeJewel_Gameplay>;
