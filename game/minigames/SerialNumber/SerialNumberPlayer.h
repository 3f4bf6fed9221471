#pragma once
// The scripted player of the serial-number game: with the level sheet in hand (the serial and
// whether the object is fake) it turns the shoe with a drag, types the serial key by key
// (0.3 s a key) and Enter, and in the second stage swipes down to take a real object or up to
// throw a fake one back. A failure play swipes the other way, except on the third level,
// where it lets the countdown run out.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

class SerialNumberMinigameManager;

class SerialNumberPlayer : public ScriptedPlayer {
 public:
  static constexpr float TurnPixels = 100;
  static constexpr float TurnSeconds = 0.3f;
  static constexpr float KeySeconds = 0.3f;
  static constexpr float SwipePixels = 200;
  static constexpr float SwipeSeconds = 0.2f;
  static constexpr int TimeOutLevel = 2;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(SerialNumberMinigameManager* game, bool success);
};

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
