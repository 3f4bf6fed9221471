#pragma once
// The scripted player of the car inspection: with the level sheet in hand (each step's control
// points) it taps every lit point of the step in turn until each has had its three taps, step
// after step. The game cannot be lost: a failure play says so and plays to the end.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

class SuperFakeCarMiniGameManager;

class SuperFakeCarPlayer : public ScriptedPlayer {
 public:
  using Game = SuperFakeCarMiniGameManager;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(Game* game, bool success);
};

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
