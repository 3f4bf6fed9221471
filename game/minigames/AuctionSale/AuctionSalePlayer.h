#pragma once
// The scripted player of the auction, through button presses only: for a success it accepts
// the first item's first offer and on each later item declines down to the last offer, then
// takes the rewarded button and waits for the video. The auction cannot be lost, so a failure
// play declines every item down to its last offer and accepts that, and says so.
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Routine.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

class AuctionSaleMinigameManager;

class AuctionSalePlayer : public ScriptedPlayer {
 public:
  static constexpr double WaitLimitSeconds = 20;

  void Play(MiniGameSystem::Managers::MiniGameManager* game, bool success) override;

 private:
  engine::Routine Run(AuctionSaleMinigameManager* game, bool success);
};

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
