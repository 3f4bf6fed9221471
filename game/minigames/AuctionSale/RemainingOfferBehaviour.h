#pragma once
// The offer counter on the canvas: "REMAINING OFFER: n" while more than the one on show are
// left, "LAST OFFER!" at the last. It counts from the offers of the item on sale.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

class RemainingOfferBehaviour : public engine::Behaviour {
 public:
  static constexpr const char* RemainingText = "REMAINING OFFER: ";
  static constexpr const char* LastText = "LAST OFFER!";
  static constexpr float HideSeconds = 0.2f;

  RemainingOfferBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::TextLabel> _remainingOffer;
  engine::Ref<engine::GameObject> _background;
  int RemainingOfferAmount = 0;
  // The offers of the item the counter counts for; the gameplay sets it before each item.
  int OfferCount = 3;

  // One offer fewer, then the text.
  void SetRemainingOffer();
  // Back to the item's offers, the first on show.
  void Reset();
  // The background shrinks away.
  void Deactivate();

  void Start() override { Reset(); }
};

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
