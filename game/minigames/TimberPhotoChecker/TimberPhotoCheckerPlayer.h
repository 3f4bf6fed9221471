#pragma once
// The scripted player of the profile photo checker: it taps to start, drags each handle as it
// comes in the way that undoes its shape until it locks, rubs the face until the eraser is
// done, and swipes the photo by the profile's truth (the other way in a failure play).
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

class TimberPhotoCheckerMinigameManager;

class TimberPhotoCheckerPlayer : public ScriptedPlayer {
 public:
  // Longest wait for one step of the game (game seconds).
  static constexpr double StepLimitSeconds = 10;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(TimberPhotoCheckerMinigameManager* game, bool success);
};

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
