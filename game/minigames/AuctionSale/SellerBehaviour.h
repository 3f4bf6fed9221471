#pragma once
// The seller figure behind the items; it has no behaviour.
#include "platform/engine/Component.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

class SellerBehaviour : public engine::Behaviour {
 public:
  SellerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }
};

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
