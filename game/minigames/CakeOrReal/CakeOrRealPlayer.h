#pragma once
// The scripted player of the cake-or-real game: with the level sheet in hand (which object is
// a cake) it waits for each object's prompt and swipes 60 px left ("cake") or right ("real"),
// then holds each of a cake's two knife strokes to the bottom. A success answers every object
// right; a failure answers the first one wrong.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

class CakeOrRealMinigameManager;

class CakeOrRealPlayer : public ScriptedPlayer {
 public:
  using Game = CakeOrRealMinigameManager;

  static constexpr float SwipePixels = 60;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(Game* game, bool success);
};

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
