/*
 * Instantiates the verdict template for the watch inspection where its gameplay type is fully
 * defined.
 */
#include "game/minigames/FakeWatch/FakeWatch_Minigame.h"

#include "game/minigames/FakeWatch/FakeWatch_Gameplay.h"
#include "game/minigames/VerdictMinigameDefinitions.h"

template class MiniGames::VerdictMinigame<MiniGames::FakeWatch::FakeWatch_Minigame, MiniGames::FakeWatch::FakeWatch_Gameplay>;
