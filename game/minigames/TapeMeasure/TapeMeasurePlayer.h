#pragma once
// The scripted player of the tape measure game: with the level's sheet in hand it hooks the
// tape on the first point of the width and pulls it out past the other, then does the same
// for the height, and taps Real or Fake as the sheet says (a failure play taps the other).
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

class Measure_Minigame;

class TapeMeasurePlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(Measure_Minigame* game, bool success);
};

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
