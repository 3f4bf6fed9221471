#pragma once
// The scripted player of the lightweight game: with the level sheet in hand (the items' places
// and the collection area) it holds one finger down and drags the magnet over the items until
// the magnet is full, then into the collection area until it is empty, and again until every
// item is dropped. The game cannot be lost: a failure play plays it to its end.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace MiniGames::LightweightFakes_Minigame {

class LightweightFakesMiniGameManager;

class LightweightFakePlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(LightweightFakesMiniGameManager* game);
};

}  // namespace MiniGames::LightweightFakes_Minigame
