#pragma once
// The scripted player of the art piece inspection: with the level sheet in hand it brushes
// the painting row by row until the dust is gone, holds the device on each spot until its
// verdict shows, and taps the answer the sheet gives (success) or the other one (failure),
// through touches only.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts {

class ArtPieceMinigameManager;

class ArtPiecePlayer : public ScriptedPlayer {
 public:
  static constexpr float DecisionDelay = 0.3f;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(ArtPieceMinigameManager* game, bool success);
};

}  // namespace MiniGames::ArtPiece_Minigame::ArtPieceScripts
