#pragma once
// The scripted player of the product line: with the level sheet in hand (which products are
// fake, how many shreds win) it taps every fake it sees riding the line until the counter
// reaches the target. The game cannot be lost: in a failure play it first taps real products
// (which do nothing) and then plays on to the win, saying so.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::ProductLine {

class ProductLine_Minigame;

class ProductLinePlayer : public ScriptedPlayer {
 public:
  static constexpr float TapGap = 0.25f;
  static constexpr double LimitSeconds = 60;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(ProductLine_Minigame* game, bool success);
};

}  // namespace MiniGames::ProductLine
