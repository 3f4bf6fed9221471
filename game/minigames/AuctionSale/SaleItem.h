#pragma once
// An item on sale: its price tag shows the authored price once the item starts.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

class SaleItem : public engine::Behaviour {
 public:
  SaleItem() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::TextLabel3D> _priceTag;
  int _price = 0;

  void SetPriceTag(int price) {
    if (_priceTag) _priceTag->text = std::to_string(price);
  }
  void Start() override { SetPriceTag(_price); }
};

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
