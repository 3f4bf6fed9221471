#pragma once
// A buyer in the hall: raises a hand with a speech bubble showing its bid, lowers it when the
// bid is declined, cheers when it buys.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

class BuyerBehaviour : public engine::Behaviour {
 public:
  // The buyer's speech bubble and the bid it shows.
  struct Offer {
    static constexpr float ShowSeconds = 0.4f;
    static constexpr float CancelSeconds = 0.3f;

    engine::Ref<engine::GameObject> _bubble;
    engine::Ref<engine::TextLabel3D> _bid;

    int BidAmount() const { return _bidAmount; }
    void Set(int bid);
    // Shown, growing to its authored scale.
    void Show();
    // Shrinks to nothing (it stays active).
    void Cancel();
    void SetActive(bool shown);
    // Records the authored scale and starts at zero.
    void Construct();
    const engine::Vector3& InitialScale() const { return _initialScale; }

   private:
    int _bidAmount = 0;
    engine::Vector3 _initialScale{1.0f};
  };

  BuyerBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;  // "Raise", "Down", "Victory"
  Offer _offer;

  void GiveOffer();
  void CancelOffer();
  void Buy();
  // Unbound: no code or content calls them.
  void SetOffer(int bid) { _offer.Set(bid); }
  int BidAmount() const { return _offer.BidAmount(); }

  void Start() override;

 private:
  void SetTrigger(const char* trigger);
};

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
