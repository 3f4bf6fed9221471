/*
 * Sells the items one after another, offering each to one buyer at a time. Initialize builds the
 * items and slides in the first; when the slide ends the buyer gives an offer and OfferUp opens
 * the buttons. A decline moves _offerIndex on and comes back to OfferUp after a delay, while an
 * accept or rewarded click goes to IterateNextItem, which slides the item out and the next one in,
 * or finishes the game. The tween callbacks read _itemIndex and _offerIndex when they fire, so
 * both must be moved on before then.
 */
#include "game/minigames/AuctionSale/AuctionSaleGameplayManager.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "game/framework/extensions/Extensions.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/AuctionSale/AuctionButton.h"
#include "game/minigames/AuctionSale/AuctionSaleMinigameManager.h"
#include "game/minigames/AuctionSale/BuyerBehaviour.h"
#include "game/minigames/AuctionSale/RemainingOfferBehaviour.h"
#include "game/minigames/AuctionSale/SaleItem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {
auto* Game() { return AuctionSaleMinigameManager::Instance(); }
}  // namespace

AuctionButton* AuctionSaleGameplayManager::RewardedButton() const {
  auto* game = Game();
  return game ? game->AuctionRewardedButton.Get() : nullptr;
}

// Held between 1 and the number of buyers: 4 bids for 3 buyers count as 3, and no bids, or an item
// out of range, as 1.
int AuctionSaleGameplayManager::OfferCount(int item) const {
  if (item < 0 || item >= ItemCount()) return 1;
  const int bids = static_cast<int>(_currentLevelData.Offers[static_cast<std::size_t>(item)].BidAmounts.size());
  return std::max(1, std::min(bids, static_cast<int>(_buyers.size())));
}

BuyerBehaviour* AuctionSaleGameplayManager::BuyerAt(int position) const {
  if (position >= 0 && static_cast<std::size_t>(position) < _buyers.size() && _buyers[static_cast<std::size_t>(position)])
    return _buyers[static_cast<std::size_t>(position)].Get();
  engine::Debug::LogError("AuctionSale content: there is no buyer " + std::to_string(position));
  return nullptr;
}

SaleItem* AuctionSaleGameplayManager::ItemAt(int index) const {
  if (index >= 0 && static_cast<std::size_t>(index) < _saleItems.size() && _saleItems[static_cast<std::size_t>(index)])
    return _saleItems[static_cast<std::size_t>(index)].Get();
  engine::Debug::LogError("AuctionSale content: there is no sale item " + std::to_string(index));
  return nullptr;
}

void AuctionSaleGameplayManager::Initialize(int levelIndex) {
  ShuffleBuyers();
  _saleItems.clear();
  if (_levelData.empty()) {
    engine::Debug::LogError("AuctionSale content: the gameplay has no level");
    return;
  }
  // The result indexes the list unchecked, which is why the empty list has been turned away above.
  _currentLevelData = _levelData[static_cast<std::size_t>(
      MiniGameSystem::Extensions::WrapIndex(levelIndex, static_cast<int>(_levelData.size())))];
  for (std::size_t i = 0; i < _currentLevelData.Offers.size(); ++i) {
    const auto& offer = _currentLevelData.Offers[i];
    if (offer.BidAmounts.empty() || offer.BidAmounts.size() > _buyers.size())
      engine::Debug::LogError("AuctionSale content: item " + std::to_string(i) + " has " + std::to_string(offer.BidAmounts.size()) +
                              " bids for " + std::to_string(_buyers.size()) + " buyers");
    engine::GameObject* copy = _itemPosition ? engine::Assets::Instantiate(offer.SaleItem, _itemPosition.Get()) : nullptr;
    auto* item = copy ? copy->GetComponent<SaleItem>() : nullptr;
    if (!item) {
      engine::Debug::LogError("AuctionSale content: item " + std::to_string(i) + " has no sale item");
      // An empty slot keeps _saleItems in step with Offers: if item 1 is broken, item 2 is still
      // at index 2.
      _saleItems.emplace_back();
      continue;
    }
    copy->SetActive(false);
    auto at = copy->transform()->position();
    // Parked out of view, since MoveItemInLine only animates x from wherever the item is.
    at.x = OffStageX;
    copy->transform()->SetPosition(at);
    _saleItems.emplace_back(item);
  }
  for (auto* button : {_acceptButton.Get(), _declineButton.Get(), RewardedButton()}) {
    if (!button) continue;
    _connections += button->OnClick.Subscribe<&AuctionSaleGameplayManager::OnClick>(this);
    // No clicks until OfferUp, as no offer is on show yet.
    button->IsClickable(false);
  }
  if (_remainingOfferBehaviour) _remainingOfferBehaviour->OfferCount = OfferCount(0);
  AssignBids();
  MoveItemInLine();
}

// Sorts by a random key drawn once per buyer, so the comparison stays consistent during the sort;
// equal keys keep their order.
void AuctionSaleGameplayManager::ShuffleBuyers() {
  std::vector<std::pair<int, engine::Ref<BuyerBehaviour>>> drawn;
  drawn.reserve(_buyers.size());
  for (const auto& buyer : _buyers) drawn.emplace_back(engine::Random::Range(0, std::numeric_limits<int>::max()), buyer);
  std::stable_sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < drawn.size(); ++i) _buyers[i] = drawn[i].second;
}

// The bids keep their authored order and the buyers change places, so the amount at step i is
// fixed but who bids it is not. Buyers beyond the last bid keep the offer they had.
void AuctionSaleGameplayManager::AssignBids() {
  ShuffleBuyers();
  if (_itemIndex < 0 || _itemIndex >= ItemCount()) return;
  const auto& bids = _currentLevelData.Offers[static_cast<std::size_t>(_itemIndex)].BidAmounts;
  const std::size_t offers = std::min(bids.size(), _buyers.size());
  for (std::size_t i = 0; i < offers; ++i)
    if (_buyers[i]) _buyers[i]->_offer.Set(bids[i]);
}

void AuctionSaleGameplayManager::MoveItemInLine() {
  auto* item = ItemAt(_itemIndex);
  if (!item) return;
  item->gameObject()->SetActive(true);
  engine::Ref<AuctionSaleGameplayManager> self(this);
  engine::Tween::MoveX(item->gameObject(), 0, SlideSeconds).SetEase(engine::Ease::OutBack).SetOnComplete([self] {
    if (!self) return;
    if (auto* buyer = self->BuyerAt(self->_offerIndex)) buyer->GiveOffer();
    if (self->_acceptButton) self->_acceptButton->Activate();
    if (self->_declineButton) self->_declineButton->Activate();
    self->OfferUp();
  });
}

void AuctionSaleGameplayManager::SetClickable(bool accept, bool decline, bool rewarded) {
  if (_acceptButton) _acceptButton->IsClickable(accept);
  if (_declineButton) _declineButton->IsClickable(decline);
  if (auto* button = RewardedButton()) button->IsClickable(rewarded);
}

// Lifts the one-decision gate that OnClick closes. On the last offer the choice is accept or
// rewarded, before it accept or decline.
void AuctionSaleGameplayManager::OfferUp() {
  _offerOnShow = true;
  const bool last = IsLastOffer();
  if (last) {
    if (auto* button = RewardedButton()) button->Activate();
    if (_declineButton) _declineButton->Close();
  }
  SetClickable(true, !last, last);
}

void AuctionSaleGameplayManager::OnClick(DecisionType decision) {
  // One decision per offer; the last offer has no decline.
  if (!_offerOnShow || (decision == DecisionType::Decline && IsLastOffer())) return;
  _offerOnShow = false;
  SetClickable(false, false, false);
  auto* game = Game();
  // Told first, while both indexes still name the offer that was decided.
  if (game) game->ButtonEventHandler(decision, _offerIndex, _itemIndex);

  if (decision == DecisionType::Decline) {
    if (game) game->StageCompleted(false);
    if (auto* buyer = BuyerAt(_offerIndex)) buyer->CancelOffer();
    ++_offerIndex;
    if (IsLastOffer() && _declineButton) _declineButton->Close();
    engine::Ref<AuctionSaleGameplayManager> self(this);
    auto* next = BuyerAt(_offerIndex);
    // The wait is tied to the next buyer's object, or to this one if there is none, and the buyer
    // is looked up again when it ends.
    engine::Tween::DelayedCall(next ? next->gameObject() : gameObject(), NextOfferDelay, [self] {
      if (!self) return;
      if (auto* buyer = self->BuyerAt(self->_offerIndex)) buyer->GiveOffer();
      self->OfferUp();
    });
    if (_remainingOfferBehaviour) _remainingOfferBehaviour->SetRemainingOffer();
    return;
  }

  // Overwritten at each sale, so at the end it tells how the last item went, which picks the way
  // the game finishes.
  _soldThroughRewarded = decision == DecisionType::Rewarded;
  auto* buyer = BuyerAt(_offerIndex);
  if (decision == DecisionType::Accept) {
    if (game && buyer) game->GainScore(buyer->_offer.BidAmount(), {});
  } else if (game) {
    game->StageCompleted(true);
  }
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  if (buyer) buyer->Buy();
  if (_acceptButton) _acceptButton->Deactivate();
  if (_declineButton) _declineButton->Deactivate();
  if (_remainingOfferBehaviour) {
    // _itemIndex still names the sold item here, so the count is for the next: of 3 items, selling
    // index 1 reads 2, and selling index 2 stays at 2.
    _remainingOfferBehaviour->OfferCount = OfferCount(std::min(_itemIndex + 1, ItemCount() - 1));
    _remainingOfferBehaviour->Reset();
  }
  IterateNextItem();
}

void AuctionSaleGameplayManager::MoveItemOutLine(std::function<void()> callback) {
  auto* item = ItemAt(_itemIndex);
  // Moved on before the slide ends, so the callback already finds the next item; the outgoing one
  // is held in item.
  ++_itemIndex;
  engine::Ref<AuctionSaleGameplayManager> self(this);
  auto arrived = [self, callback = std::move(callback)] {
    if (!self) return;
    if (self->_acceptButton) self->_acceptButton->Activate();
    if (self->_declineButton) self->_declineButton->Activate();
    if (callback) callback();
  };
  // With no item to slide the callback still runs, or the auction would stop here.
  if (!item) {
    arrived();
    return;
  }
  engine::Tween::MoveX(item->gameObject(), GoneX, SlideSeconds).SetOnComplete(std::move(arrived));
}

void AuctionSaleGameplayManager::IterateNextItem() {
  if (_itemIndex < ItemCount() - 1) {
    _offerIndex = 0;
    engine::Ref<AuctionSaleGameplayManager> self(this);
    MoveItemOutLine([self] {
      if (!self) return;
      // Brings back the decline button, whose object the last offer switched off.
      if (self->_acceptButton) self->_acceptButton->Reset();
      if (self->_declineButton) self->_declineButton->Reset();
      if (auto* button = self->RewardedButton()) button->Deactivate();
      self->MoveItemInLine();
      // May follow MoveItemInLine because that only starts the slide; the first buyer gives its
      // offer at the end, with these bids set.
      self->AssignBids();
    });
    return;
  }
  // The last item leaves with no callback, and _itemIndex stays on it.
  if (auto* item = ItemAt(_itemIndex)) engine::Tween::MoveX(item->gameObject(), GoneX, SlideSeconds);
  if (_remainingOfferBehaviour) _remainingOfferBehaviour->Deactivate();
  auto* game = Game();
  if (!game) return;
  if (_soldThroughRewarded)
    game->FinishAfterVideo();
  else
    game->FinishMiniGame(true, FinishDelay);
}

void AuctionSaleGameplayManager::Dispose() {
  for (auto* button : {_acceptButton.Get(), _declineButton.Get(), RewardedButton()})
    if (button) button->Close();
}

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
