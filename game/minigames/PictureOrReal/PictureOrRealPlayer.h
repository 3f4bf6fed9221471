#pragma once
// The scripted player of the picture-or-real game: with the level sheet in hand (each stage's
// picture and real object) it turns the table once the boards have come in, presses Decide
// when it has risen, and taps the picture when the stamp has joined; a failure play taps the
// real object on the last stage.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts {

class PictureOrRealMinigameManager;

class PictureOrRealPlayer : public ScriptedPlayer {
 public:
  using Game = PictureOrRealMinigameManager;

  // Where the finger turns the table: over the boards, clear of the Decide button.
  static constexpr float TurnY = 1300;
  static constexpr float TurnPixels = 200;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(Game* game, bool success);
};

}  // namespace MiniGames::PictureOrReal_Minigame::PictureOrRealScripts
