#pragma once
// The scripted player of the vase game: for each vase of the row it takes every piece as it
// becomes playable, carries it in front of its place and holds it there until it fits, then
// waits for the buttons and calls what the sheet says the vase is. A success play calls every
// vase right (the level ends at the fake one); a failure play calls the first vase wrong.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts {

class BrokenVaseMinigameManager;

class BrokenVasePlayer : public ScriptedPlayer {
 public:
  // Longest wait for one step of the game (game seconds).
  static constexpr double StepLimitSeconds = 10;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(BrokenVaseMinigameManager* game, bool success);
};

}  // namespace MiniGames::BrokenVase_Minigame::BrokenVaseScripts
