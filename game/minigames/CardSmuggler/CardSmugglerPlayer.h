#pragma once
// The scripted player of the card-sorting game: with the truth list in hand it drags each card
// as it arrives, waits for the buttons and taps the true answer (a failure play taps the
// other one; the game cannot be lost, so it still ends in a success).
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts {

class CardSmugglerMinigameManager;

class CardSmugglerPlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(CardSmugglerMinigameManager* game, bool success);
};

}  // namespace MiniGames::CardSmuggler_Minigame::CardSmugglerScripts
