/*
 * Instantiates the shared verdict game for these two classes, here where its member definitions
 * are included.
 */
#include "game/minigames/TapeMeasure/Measure_Minigame.h"

#include "game/minigames/VerdictMinigameDefinitions.h"

template class MiniGames::VerdictMinigame<MiniGames::TapeMeasure_Minigame::TapeMeasureScripts::Measure_Minigame,
                                          MiniGames::TapeMeasure_Minigame::TapeMeasureScripts::Measure_Gameplay>;
