#pragma once
// The scripted player of the radioactive stones: with the setup's sheet in hand (which stone
// is radioactive) it holds the device on each stone until the label shows, lifting once
// midway on the first stone, then keeps a radioactive stone and blows up the other; a failure
// play blows up the radioactive one.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts {

class RadioactiveStoneMinigameManager;

class RadioactiveStonePlayer : public ScriptedPlayer {
 public:
  static constexpr float FirstHoldSeconds = 2;
  static constexpr float LiftedSeconds = 0.6f;
  static constexpr float AnalysisLimit = 8;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(RadioactiveStoneMinigameManager* game, bool success);
};

}  // namespace MiniGames::RadioactiveStone_Minigame::RadioactiveStoneScripts
