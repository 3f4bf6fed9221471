#pragma once
// The scripted player of the code reader game: with the level's sheet in hand it drags the
// reader onto each product's code in turn, holds it still there until the code is read,
// lets go and taps the product's true answer; a failure play answers the last product wrong.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

class QRCodeMinigameManager;

class QRCodePlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(QRCodeMinigameManager* game, bool success);
};

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
