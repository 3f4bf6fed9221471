#pragma once
// The unboxing on the template's root: plays the level that the level index picks (wrapping;
// the levels are the game's children and the others are switched off before activation). A
// right call earns 80 and finishes 1 s later after 0.1 s; a wrong one costs 80 and opens the
// second chance 0.75 s later. No stages.
#include "game/minigames/SadUnboxing/SadUnboxing_Gameplay.h"
#include "game/minigames/VerdictMinigame.h"

namespace MiniGames::SadUnboxing {

class SadUnboxing_Minigame : public VerdictMinigame<SadUnboxing_Minigame, SadUnboxing_Gameplay> {
 public:
  static constexpr int CallScore = 80;
  static constexpr float WinDelay = 1, FinishDelay = 0.1f, PopupDelay = 0.75f;

  SadUnboxing_Minigame()
      : VerdictMinigame("SadUnboxing", {.score = CallScore, .successDelay = WinDelay, .failureDelay = PopupDelay,
                                        .finishDelay = FinishDelay, .withGameFeedback = true}) {}

  void OnJustBeforeMiniGameActivated(int miniGameLevelIndex) override;
};

}  // namespace MiniGames::SadUnboxing
