/*
 * Moves a buyer between idle, bidding and done by pairing an animator trigger with a scale tween
 * of its speech bubble. Start hides the bubble and records its full size, which every later Show
 * grows back to.
 */
#include "game/minigames/AuctionSale/BuyerBehaviour.h"

#include <string>

#include "platform/engine/tween/Tween.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

void BuyerBehaviour::Offer::Set(int bid) {
  _bidAmount = bid;
  if (_bid) _bid->text = std::to_string(bid);
}

void BuyerBehaviour::Offer::Show() {
  if (!_bubble) return;
  _bubble->SetActive(true);
  engine::Tween::Scale(_bubble.Get(), _initialScale, ShowSeconds).SetEase(engine::Ease::OutBack);
}

void BuyerBehaviour::Offer::Cancel() {
  if (!_bubble) return;
  // Stops a growth still under way, so two tweens do not drive the scale at once.
  engine::Tween::Cancel(_bubble.Get());
  engine::Tween::Scale(_bubble.Get(), engine::Vector3(0.0f), CancelSeconds).SetEase(engine::Ease::InBack);
}

void BuyerBehaviour::Offer::SetActive(bool shown) {
  if (_bubble) _bubble->SetActive(shown);
}

void BuyerBehaviour::Offer::Construct() {
  if (!_bubble) return;
  // Read before the scale is zeroed; a second run would record zero as the full size.
  _initialScale = _bubble->transform()->localScale();
  _bubble->transform()->SetLocalScale(engine::Vector3(0.0f));
}

void BuyerBehaviour::SetTrigger(const char* trigger) {
  if (_animator) _animator->SetTrigger(trigger);
}

void BuyerBehaviour::GiveOffer() {
  SetTrigger("Raise");
  _offer.Show();
}

void BuyerBehaviour::CancelOffer() {
  SetTrigger("Down");
  _offer.Cancel();
}

void BuyerBehaviour::Buy() {
  SetTrigger("Victory");
  _offer.Cancel();
}

void BuyerBehaviour::Start() {
  _offer.SetActive(false);
  _offer.Construct();
}

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
