#pragma once
// The scripted player of the border check: with the level sheet in hand it waits for each
// customer at the desk, connects the pairs its rows name (the fake ones, at most two; the
// name pair when none is named), then stamps by the sheet: right every time for a success,
// wrong on the first customer for a failure. Touches only.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts {

class PassportsPleaseMinigameManager;

class PassportsPleasePlayer : public ScriptedPlayer {
 public:
  static constexpr double WaitLimitSeconds = 20;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(PassportsPleaseMinigameManager* game, bool success);
};

}  // namespace MiniGames::PassportsPlease_Minigame::PassportsPleaseScripts
