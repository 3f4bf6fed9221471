/*
 * Draws a locked item and starts listening to the popup's animation before activation, then
 * reports the video and no-thanks buttons to analytics; granting and closing are left to the base
 * class.
 */
#include "game/microgames/RewardedObjectPopup/MysteryBox.h"

#include "game/framework/sdk/AnalyticsOptions.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using com::quillop::sdk::QuillopSDK;

void MysteryBox::OnJustBeforeMicroGameActivated() {
  OfferLockedItem();
  ListenToAnimationEvents();
}

void MysteryBox::HandleRewardedButtonEvent() {
  QuillopSDK::SendAnalyticEvent(RewardedEvent, nullptr, WithGameProgress());
}

void MysteryBox::HandleNoThanksButtonEvent() {
  QuillopSDK::SendAnalyticEvent(NoThanksEvent, nullptr, WithGameProgress());
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
