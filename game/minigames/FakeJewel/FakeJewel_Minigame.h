#pragma once
// The jewel inspection on the template's root: starts the gameplay on the level that the
// mini-game level index picks and turns the verdict into +80 or -80 and then the finish (1 s
// later, 0.1 s delay) or the second-chance popup (0.75 s later).
#include "game/minigames/VerdictMinigame.h"

namespace MiniGames::FakeJewel {

class FakeJewel_Gameplay;

class FakeJewel_Minigame : public VerdictMinigame<FakeJewel_Minigame, FakeJewel_Gameplay> {
 public:
  static constexpr int VerdictScore = 80;
  static constexpr float SuccessDelay = 1.0f;
  static constexpr float FinishDelay = 0.1f;
  static constexpr float FailureDelay = 0.75f;

  FakeJewel_Minigame()
      : VerdictMinigame("FakeJewel", {.score = VerdictScore, .successDelay = SuccessDelay, .failureDelay = FailureDelay,
                                      .finishDelay = FinishDelay}) {}

  // The live game; empty once it is gone.
  static FakeJewel_Minigame* Instance() { return VerdictMinigame::Instance.Get(); }
};

}  // namespace MiniGames::FakeJewel
