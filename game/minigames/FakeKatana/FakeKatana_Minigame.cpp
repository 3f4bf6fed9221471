/*
 * Instantiates the shared verdict game once for the katana test, where its gameplay type is
 * complete.
 */
#include "game/minigames/FakeKatana/FakeKatana_Minigame.h"

#include "game/minigames/FakeKatana/FakeKatana_Gameplay.h"
#include "game/minigames/VerdictMinigameDefinitions.h"

template class MiniGames::VerdictMinigame<MiniGames::FakeKatana::FakeKatana_Minigame, MiniGames::FakeKatana::FakeKatana_Gameplay>;
