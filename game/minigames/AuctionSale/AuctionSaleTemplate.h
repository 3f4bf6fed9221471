#pragma once
// The authored template of the auction: the hall seen from the seller's side (camera, the
// seller, four buyers with their speech bubbles, the item's place), the canvas with the
// accept, decline and rewarded buttons and the offer counter, and five level assets of two
// items with three rising bids each; the twenty level identifiers wrap over them.
#include <string>
#include <vector>

#include "game/minigames/MiniGameModule.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

constexpr const char* AuctionSaleTemplateAddress = "MiniGames/AuctionSale";
// Ra to Rt.
constexpr int AuctionSaleLevelCount = 20;

// One item as a level sheet writes it.
struct SaleItemSheet {
  std::string name;
  int price = 0;
  std::vector<int> bids;
};
using AuctionLevelSheet = std::vector<SaleItemSheet>;

// The authored level assets, in level-index order.
const std::vector<AuctionLevelSheet>& AuctionSaleLevels();

// Builds the mini-game's tree under parent and returns its root (inactive, as templates are).
engine::GameObject* BuildAuctionSaleTemplate(engine::Transform* parent,
                                             const std::vector<AuctionLevelSheet>& levels = AuctionSaleLevels());
void RegisterAuctionSaleTemplate(const std::string& address = AuctionSaleTemplateAddress);
// The game's record for the list of built mini-games.
MiniGameModule AuctionSaleModule();

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
