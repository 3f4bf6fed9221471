/*
 * Counts down the offers left and writes the number, or the closing text at zero, into a label
 * that may be absent.
 */
#include "game/minigames/AuctionSale/RemainingOfferBehaviour.h"

#include <string>

#include "platform/engine/tween/Tween.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

void RemainingOfferBehaviour::SetRemainingOffer() {
  --RemainingOfferAmount;
  if (_remainingOffer)
    _remainingOffer->text = RemainingOfferAmount > 0 ? RemainingText + std::to_string(RemainingOfferAmount) : LastText;
}

// Goes through SetRemainingOffer, so the offer on show is already taken off: 3 offers show 2, then
// 1, then the last text.
void RemainingOfferBehaviour::Reset() {
  RemainingOfferAmount = OfferCount;
  SetRemainingOffer();
}

void RemainingOfferBehaviour::Deactivate() {
  if (_background) engine::Tween::Scale(_background.Get(), engine::Vector3(0.0f), HideSeconds).SetEase(engine::Ease::InBack);
}

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
