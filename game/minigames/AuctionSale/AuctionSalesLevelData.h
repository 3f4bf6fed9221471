#pragma once
// One auction level as authored: its sale items in selling order, each with the bids the
// buyers make for it, in the order they are offered.
#include <vector>

#include "platform/engine/Assets.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

struct AuctionSalesLevelData {
  struct OfferData {
    engine::Template SaleItem;  // the item's object template, with its SaleItem
    std::vector<int> BidAmounts;
  };
  std::vector<OfferData> Offers;
};

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
