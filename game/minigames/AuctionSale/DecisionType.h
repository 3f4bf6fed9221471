#pragma once
// What an auction button answers.
namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

enum class DecisionType { Accept = 0, Decline = 1, Rewarded = 2 };

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
