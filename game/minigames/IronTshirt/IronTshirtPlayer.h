#pragma once
// The scripted player of the shirt-ironing game: for each customer it waits for the iron, sweeps
// the board row by row until the shirt's sticker shows, waits for the buttons and calls the
// shirt by the level sheet. A failure play calls the last customer's shirt wrong.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

class IronTshirtMinigameManager;

class IronTshirtPlayer : public ScriptedPlayer {
 public:
  // Longest wait for one step of the game (game seconds).
  static constexpr double StepLimitSeconds = 15;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(IronTshirtMinigameManager* game, bool success);
};

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
