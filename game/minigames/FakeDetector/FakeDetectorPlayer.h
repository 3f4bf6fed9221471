#pragma once
// The scripted player of the shoe inspection: with the level sheet in hand (the clues, their
// tools and what they read) it plays the running level through touches only: turns the shoe,
// carries the right tool over every clue until it is revealed, then gives the right verdict
// (success) or the wrong one (failure), by a flick or by where the finger lifts.
#include <string>

#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

class FakeDetectorMinigameManager;
class FakeDetectorLevelManager;

class FakeDetectorPlayer : public ScriptedPlayer {
 public:
  using Game = FakeDetectorMinigameManager;
  using Level = FakeDetectorLevelManager;

  enum class Verdict { Flick, Release };
  struct Options {
    bool success = true;
    Verdict verdict = Verdict::Flick;
    bool turnShoe = true;
    // Seconds between the decision stage and the verdict: past the tools' landing haptic
    // and its priority window.
    float verdictDelay = 0.8f;
    int finger = 0;
    // Stops at the decision stage, leaving the verdict to the caller.
    bool stopBeforeVerdict = false;
  };

  static constexpr float FlickPixels = 60;
  static constexpr float HighReleaseY = 1500;
  static constexpr float LowReleaseY = 400;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;
  void Play(Game* game, Options options);

  // What the level sheet says: the shoe is fake when one of its clues is.
  static bool SheetSaysFake(const Level& level);

 private:
  engine::Routine Run(Game* game, Options options);
  engine::Vector2 ScreenPoint(Game* game, const engine::Vector3& world) const;
};

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
