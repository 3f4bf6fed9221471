#pragma once
// The scripted player of the banknote game: with the truth list in hand it holds the first
// note up against the light by a long upward drag, drags the second note a little, and taps
// the true answer once the buttons are up (a failure play taps the other one; the game
// cannot be lost, so it still ends in a success).
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts {

class FakeMoneyMinigameManager;

class FakeMoneyPlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(FakeMoneyMinigameManager* game, bool success);
};

}  // namespace MiniGames::FakeMoney_Minigame::FakeMoneyScripts
