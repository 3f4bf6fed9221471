#pragma once
// The scripted player of the electronics check: with the level sheet in hand (the device's
// truth and its hints) it plays through touches only: drags the scanner onto every hint and
// holds it there until the hint is scanned, does the same with the hands, then makes the right
// call (success) or the wrong one (failure): by a flick on the first level, by where the
// finger lifts on the others.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

class ElectronicsCheckerMinigameManager;

class ElectronicsCheckerPlayer : public ScriptedPlayer {
 public:
  enum class Call { ByLevel, Flick, Release };
  struct Options {
    bool success = true;
    Call call = Call::ByLevel;
    // Stops once the device takes the call, leaving it to the caller.
    bool stopBeforeCall = false;
  };

  static constexpr float FlickPixels = 60;
  static constexpr float HighReleaseY = 1500;
  static constexpr float LowReleaseY = 400;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;
  void Play(ElectronicsCheckerMinigameManager* game, Options options);

 private:
  engine::Routine Run(ElectronicsCheckerMinigameManager* game, Options options);
};

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
