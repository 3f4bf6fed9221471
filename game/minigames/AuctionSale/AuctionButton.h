#pragma once
// One of the auction's three buttons (accept, decline, rewarded): a click plays the transient
// haptic and raises the button's decision. It grows in and shrinks away, can be closed and
// brought back to where it started, and can refuse clicks.
#include "game/minigames/AuctionSale/DecisionType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

class AuctionButton : public engine::Behaviour {
 public:
  static constexpr float ScaleSeconds = 0.2f;

  AuctionButton() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<AuctionButton, DecisionType> OnClick;
  engine::Ref<engine::Button> _button;
  DecisionType _decision = DecisionType::Accept;

  // The control's click runs Click only.
  void Register();
  // Unbound: no code or content calls them.
  void Unregister();
  void SetMiddle();

  void Click();
  void IsClickable(bool value);
  void Activate();
  void Deactivate();
  void Reset();
  void Close();

  bool Clickable() const { return _button && _button->interactable; }

  void Start() override;

 private:
  engine::GameObject* Target() const;

  engine::Vector3 _initialPosition{0.0f};
};

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
