#pragma once
// The tape measure mini-game on the template's root: plays the level the index chooses and
// ends the game on the answer: +80 and, 1.5 s later, the success finish (0.1 s), or -80 and,
// 1.5 s later, the second chance.
#include "game/minigames/TapeMeasure/Measure_Gameplay.h"
#include "game/minigames/VerdictMinigame.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

class Measure_Minigame : public VerdictMinigame<Measure_Minigame, Measure_Gameplay> {
 public:
  static constexpr int AnswerScore = 80;
  static constexpr float EndDelay = 1.5f;
  static constexpr float FinishDelay = 0.1f;

  Measure_Minigame()
      : VerdictMinigame("TapeMeasure",
                        {.score = AnswerScore, .successDelay = EndDelay, .failureDelay = EndDelay, .finishDelay = FinishDelay}) {}
};

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
