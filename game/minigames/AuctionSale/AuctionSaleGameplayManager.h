#pragma once
// Runs the auction of one level: the items come in one after another; for each, the buyers
// (in a new random order per item) offer the item's bids in their authored order. One
// decision per offer: from a click until the next offer is on show no button takes a click.
// A decline hears the next buyer 0.45 s later; at the item's last offer the decline gives way
// to the rewarded button; a sale sends the item off and brings the next, or ends the level.
#include <functional>
#include <vector>

#include "game/minigames/AuctionSale/AuctionSalesLevelData.h"
#include "game/minigames/AuctionSale/DecisionType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

class AuctionButton;
class BuyerBehaviour;
class RemainingOfferBehaviour;
class SaleItem;

class AuctionSaleGameplayManager : public engine::Behaviour {
 public:
  static constexpr float OffStageX = 10;
  static constexpr float GoneX = -10;
  static constexpr float SlideSeconds = 0.5f;
  static constexpr float NextOfferDelay = 0.45f;
  static constexpr float FinishDelay = 1.5f;

  AuctionSaleGameplayManager() { SetFrameCallbacks(engine::CallbackNone); }

  std::vector<engine::Ref<BuyerBehaviour>> _buyers;
  std::vector<AuctionSalesLevelData> _levelData;
  engine::Ref<AuctionButton> _acceptButton;
  engine::Ref<AuctionButton> _declineButton;
  engine::Ref<RemainingOfferBehaviour> _remainingOfferBehaviour;
  engine::Ref<engine::Transform> _itemPosition;

  // The level at the index modulo the level count: its item copies made off stage, the
  // buttons wired, the first item's bids given out and the item brought in.
  void Initialize(int levelIndex);
  void OnClick(DecisionType decision);
  void AssignBids();
  void ShuffleBuyers();
  void MoveItemInLine();
  void MoveItemOutLine(std::function<void()> callback);
  void IterateNextItem();
  // Closes the three buttons.
  void Dispose();

  int OfferIndex() const { return _offerIndex; }
  int ItemIndex() const { return _itemIndex; }
  int ItemCount() const { return static_cast<int>(_currentLevelData.Offers.size()); }
  // The offers an item makes: its bids, as far as there are buyers to make them.
  int OfferCount(int item) const;
  bool IsLastOffer() const { return _offerIndex >= OfferCount(_itemIndex) - 1; }
  // An offer is on show and the buttons wait for its decision.
  bool OfferOnShow() const { return _offerOnShow; }
  const AuctionSalesLevelData& CurrentLevelData() const { return _currentLevelData; }
  const std::vector<engine::Ref<SaleItem>>& SaleItems() const { return _saleItems; }
  // The buyer at the position of the current order; null, with a content error, when none.
  BuyerBehaviour* BuyerAt(int position) const;

 private:
  AuctionButton* RewardedButton() const;
  SaleItem* ItemAt(int index) const;
  // The offer on show: the buttons of this offer take clicks (accept with decline, or with
  // the rewarded button at the last offer).
  void OfferUp();
  void SetClickable(bool accept, bool decline, bool rewarded);

  std::vector<engine::Ref<SaleItem>> _saleItems;
  AuctionSalesLevelData _currentLevelData;
  int _offerIndex = 0;
  int _itemIndex = 0;
  bool _offerOnShow = false;
  bool _soldThroughRewarded = false;
  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
