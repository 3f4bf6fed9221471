#pragma once
// The scripted player of the gold bite: with the level sheet in hand (the coins in order and
// each one's truth) it drags the coin in play straight up to the mouth's height, waits for the
// buttons after the bite and presses the one the coin calls for; a failure play presses the
// wrong one for the first coin.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts {

class GoldenBiteMinigameManager;

class GoldenBitePlayer : public ScriptedPlayer {
 public:
  static constexpr int WrongCoin = 0;
  static constexpr float DragSeconds = 0.4f;
  // Seconds the coin may take to reach the mouth's height once the finger is there.
  static constexpr float SnapLimit = 2;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(GoldenBiteMinigameManager* game, bool success);
};

}  // namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts
