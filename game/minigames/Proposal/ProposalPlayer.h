#pragma once
// The scripted player of the ring detector: with the level sheet in hand (the points in
// order, the ring's truth) it holds the detector down and steers it onto each point until
// the point is done, lets go, and answers Fake or Real on the buttons (right for a success,
// wrong for a failure).
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::Proposal_Minigame::ProposalScripts {

class ProposalMiniGameManager;

class ProposalPlayer : public ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(ProposalMiniGameManager* game, bool success);
};

}  // namespace MiniGames::Proposal_Minigame::ProposalScripts
