#pragma once
// The watch inspection on the template's root: starts the gameplay on the level record that
// the mini-game level index picks, and turns the verdict into a score of +80 or -80 and, a
// second later, the finish or the second-chance popup.
#include "game/minigames/VerdictMinigame.h"

namespace MiniGames::FakeWatch {

class FakeWatch_Gameplay;

class FakeWatch_Minigame : public VerdictMinigame<FakeWatch_Minigame, FakeWatch_Gameplay> {
 public:
  static constexpr int VerdictScore = 80;
  static constexpr float VerdictDelay = 1.0f;
  static constexpr float FinishDelay = 0.1f;

  FakeWatch_Minigame()
      : VerdictMinigame("FakeWatch", {.score = VerdictScore, .successDelay = VerdictDelay, .failureDelay = VerdictDelay,
                                      .finishDelay = FinishDelay}) {}
};

}  // namespace MiniGames::FakeWatch
