#pragma once
// The scripted player of the DNA game: with the level sheet in hand (each piece's type, the
// slots' places, the object's answer) it taps the object on the counter, drags every piece
// into the slot of its type, and calls the object right to win or wrong to lose.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::DNAPuzzle_Minigame {

class DNAPuzzleMinigameManager;

class DNAPuzzlePlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(DNAPuzzleMinigameManager* game, bool success);
};

}  // namespace MiniGames::DNAPuzzle_Minigame
