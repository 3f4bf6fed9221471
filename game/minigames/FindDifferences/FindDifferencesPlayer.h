#pragma once
// The scripted player of the spot-the-differences game: once the opening is over it taps each
// difference in authored order; a failure play first taps the miss area twice (the game
// cannot be lost, so it still ends in a success).
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

class FindDifferencesMiniGameManager;

class FindDifferencesPlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(FindDifferencesMiniGameManager* game, bool success);
};

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
