#pragma once
// The scripted player of the footprint game: with the level sheet in hand (where the loose
// pieces lie, whether the print is fake) it drags the drill over every piece, sweeps the brush
// over the print row by row until the brush leaves, and once the rock is armed flicks it up
// (thrown: fake) or down (taken: real), right for a success and wrong for a failure.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

class FootprintDetectorMinigameManager;
class FootprintDetectorToolController;

class FootprintDetectorPlayer : public ScriptedPlayer {
 public:
  using Game = FootprintDetectorMinigameManager;

  enum class Verdict { Flick, Release };
  struct Options {
    bool success = true;
    Verdict verdict = Verdict::Flick;
    // Stops once the rock is armed, leaving the verdict to the caller.
    bool stopBeforeVerdict = false;
  };

  static constexpr float FlickPixels = 60;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;
  void Play(Game* game, Options options);

 private:
  engine::Routine Run(Game* game, Options options);
};

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
