/*
 * Offers a locked item when it opens and sets up the buttons by kind. IsMoneyKind decides both
 * which payment button is shown and which no-thanks event is sent, so the screen and the analytics
 * agree. The button handlers only send analytics; the item is granted in the callbacks for a
 * watched video or a completed purchase.
 */
#include "game/microgames/RewardedObjectPopup/RewardedObjectPopup.h"

#include "game/framework/sdk/AnalyticsOptions.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using com::quillop::sdk::QuillopSDK;

bool RewardedObjectPopup::IsMoneyKind() const {
  return MicroGameType() == MicroGameTypes::RewardedObjectPopupItemWithMoney ||
         MicroGameType() == MicroGameTypes::RewardedObjectPopupCharacterWithMoney;
}

void RewardedObjectPopup::OnJustBeforeMicroGameActivated() {
  OfferLockedItem();
  ListenToAnimationEvents();
  switch (MicroGameType()) {
    case MicroGameTypes::RewardedObjectPopupCharacterRW:
    case MicroGameTypes::RewardedObjectPopupItemRW:
    case MicroGameTypes::RewardedObjectPopupItemWithMoney:
    case MicroGameTypes::RewardedObjectPopupCharacterWithMoney:
      // The two RW kinds pass false and get the video button; the two WithMoney kinds pass true
      // and get the buy button with its price.
      ShowButtonsFor(IsMoneyKind());
      break;
    default:
      // Another kind keeps its buttons as authored.
      break;
  }
}

void RewardedObjectPopup::HandleRewardedButtonEvent() {
  QuillopSDK::SendAnalyticEvent(RewardedEvent, nullptr, WithGameProgress());
}

void RewardedObjectPopup::HandleMoneyButtonEvent() { QuillopSDK::SendAnalyticEvent(BuyEvent, nullptr, WithGameProgress()); }

void RewardedObjectPopup::HandleNoThanksButtonEvent() {
  QuillopSDK::SendAnalyticEvent(IsMoneyKind() ? MoneyNoThanksEvent : VideoNoThanksEvent, nullptr, WithGameProgress());
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
