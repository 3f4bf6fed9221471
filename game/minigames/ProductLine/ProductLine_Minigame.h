#pragma once
// The product line on the template's root: starts the gameplay on the level that the level
// index chooses and, on the win, adds 80 and finishes a second later. It cannot be lost.
#include "game/minigames/ProductLine/ProductLine_Gameplay.h"
#include "game/minigames/VerdictMinigame.h"

namespace MiniGames::ProductLine {

class ProductLine_Minigame : public VerdictMinigame<ProductLine_Minigame, ProductLine_Gameplay> {
 public:
  static constexpr int WinScore = 80;
  static constexpr float FinishCallDelay = 1;
  static constexpr float FinishDelay = 0.1f;

  ProductLine_Minigame()
      : VerdictMinigame("ProductLine",
                        {.score = WinScore, .successDelay = FinishCallDelay, .finishDelay = FinishDelay, .canFail = false}) {}
};

}  // namespace MiniGames::ProductLine
