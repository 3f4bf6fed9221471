#pragma once
// The second-chance popup: at each opening it instantiates its authored variant (retry or
// skip), stretches it to the popup and turns the variant's two choices into the static
// events that the mini-game host wires to a mini-game with a fail screen. It never closes
// itself; the mini-game closes it on the rewarded result or after no thanks.
#include <any>

#include "game/framework/ui/PopupUI.h"
#include "game/ui/popups/RewardedOptionPopupVariantUI.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGameSystem::UI::Popups {

class RewardedOptionPopupUI : public PopupUI {
 public:
  static inline engine::OwnedEvent<RewardedOptionPopupUI> OnRewardedOptionPopUpOpening;
  static inline engine::OwnedEvent<RewardedOptionPopupUI> WatchRewardedButtonClicked;
  static inline engine::OwnedEvent<RewardedOptionPopupUI> NoThanksClicked;

  // Authored: a template holding one RewardedOptionPopupVariantUI under a parent object.
  engine::Template Template;

  RewardedOptionPopupVariantUI* CurrentVariant() const { return _currentPopupObject.Get(); }

 protected:
  void OnInitialize() override;
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterOpen(const std::any& parameters) override;
  void OnBeforeClose() override;
  void OnAfterClose() override;

 private:
  void OnRetry() { WatchRewardedButtonClicked.Raise(); }
  void OnNoThanks() { NoThanksClicked.Raise(); }

  engine::Ref<RewardedOptionPopupVariantUI> _currentPopupObject;
  engine::Ref<engine::GameObject> _instance;
  engine::ScopedConnections _variantButtons;
};

}  // namespace MiniGameSystem::UI::Popups
