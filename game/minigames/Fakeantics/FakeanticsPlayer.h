#pragma once
// The scripted player of the antique check: with the level sheet in hand it scrubs the crate
// until it is open, waits out the rub stage's first second, rubs the antique row by row with
// the stick until the grime is rubbed off, lifts, and taps the button the sheet names
// (success) or the other one (failure), through touches only.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::Fakeantics {

class Fakeantics_Minigame;

class FakeanticsPlayer : public ScriptedPlayer {
 public:
  static constexpr float DecisionDelay = 0.3f;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(Fakeantics_Minigame* game, bool success);
};

}  // namespace MiniGames::Fakeantics
