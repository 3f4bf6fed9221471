#pragma once
// The scripted player of the atom game: with the atoms' places and the injector's step size
// in hand it presses once, drags the injector onto each atom in turn and holds it there until
// the injection is done, lets go, and once the buttons are up calls the big atom by its truth
// (a failure play calls it wrong).
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

class AtomMasterMinigameManager;

class AtomMasterPlayer : public ScriptedPlayer {
 public:
  // Longest wait for one step of the game (game seconds).
  static constexpr double StepLimitSeconds = 10;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(AtomMasterMinigameManager* game, bool success);
};

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
