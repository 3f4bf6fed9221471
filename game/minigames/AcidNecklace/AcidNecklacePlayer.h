#pragma once
// The scripted player of the acid necklace game: with the necklaces' truth in hand it drags
// each necklace down into the acid and up out of it, waits for the buttons and calls it. A
// failure play calls the second (fake) necklace Real.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

class AcidNecklaceMinigameManager;

class AcidNecklacePlayer : public ScriptedPlayer {
 public:
  // Longest wait for one step of the game (game seconds).
  static constexpr double StepLimitSeconds = 10;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(AcidNecklaceMinigameManager* game, bool success);
};

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
