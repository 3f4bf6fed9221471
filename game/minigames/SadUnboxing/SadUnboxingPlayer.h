#pragma once
// The scripted player of the unboxing: with the level sheet in hand (its steps and the answer)
// it taps each tap step's spot and scrubs each drag step with a held finger until it ends, then
// calls the item right to win or wrong to lose.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::SadUnboxing {

class SadUnboxing_Minigame;

class SadUnboxingPlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(SadUnboxing_Minigame* game, bool success);
};

}  // namespace MiniGames::SadUnboxing
