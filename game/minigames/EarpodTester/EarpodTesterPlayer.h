#pragma once
// The scripted player of the earpod game: it drags an earpod from the box to the customer's
// ear and holds it there until it fits, waits for the buttons and calls what the sheet says the
// customer hears (fake at the first fit of a run, real after), then takes the next earpod. A
// failure play calls the first fit Real.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts {

class EarpodTesterMinigameManager;

class EarpodTesterPlayer : public ScriptedPlayer {
 public:
  // Longest wait for one step of the game (game seconds).
  static constexpr double StepLimitSeconds = 10;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(EarpodTesterMinigameManager* game, bool success);
};

}  // namespace MiniGames::EarpodTester_Minigame::EarpodTesterScripts
