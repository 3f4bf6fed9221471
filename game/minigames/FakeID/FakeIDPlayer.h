#pragma once
// The scripted player of the ID check: with the level sheet in hand (the line and each card's
// truth) it waits for each person at the desk until the buttons have entered, then presses
// the button the card calls for; a failure play presses the wrong one for the second person
// (the only one of a line of one).
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

class FakeIDMinigameManager;

class FakeIDPlayer : public ScriptedPlayer {
 public:
  // The person (from 0) a failure play answers wrongly.
  static constexpr int WrongPerson = 1;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(FakeIDMinigameManager* game, bool success);
};

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
