#pragma once
// The scripted player of the robot-vacuum game: it taps the robot up for inspection, swipes its
// cover off, drags each rope head into the slot of its kind, drives the robot over every dirt
// spot and calls it by the level sheet once the buttons are in (the other way in a failure
// play).
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

class RoombaRopeMinigameManager;

class RoombaRopePlayer : public ScriptedPlayer {
 public:
  // Longest wait for one step of the game (game seconds).
  static constexpr double StepLimitSeconds = 10;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(RoombaRopeMinigameManager* game, bool success);
};

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
