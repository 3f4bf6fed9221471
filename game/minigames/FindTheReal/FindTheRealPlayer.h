#pragma once
// The scripted player of the shell game: with the scene's sheet in hand (which box holds the
// real item) it touches the screen once the camera's intro has played, follows the real box
// through the shuffle and taps it when the shuffle has ended; a failure play taps another box.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts {

class FindTheRealMinigameManager;

class FindTheRealPlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(FindTheRealMinigameManager* game, bool success);
};

}  // namespace MiniGames::FindTheReal_Minigame::FindTheRealScripts
