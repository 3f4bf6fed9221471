/*
 * Fills the offer with the next head item and reports its outcome to the game data. Activation
 * picks the item's index, shows its picture and chooses the buttons by kind. The button handlers
 * send analytics, while claiming and passing are separate steps that change the stored progress.
 */
#include "game/microgames/CustomizableCharacter/CustomizableCharacterPopup.h"

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/GameManager.h"
#include "game/framework/sdk/AnalyticsOptions.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using com::quillop::sdk::QuillopSDK;
using GameData::GameDataManager;

namespace {

// Logs an error and returns null when there is no game data, so each caller tests the result and
// skips its work. The operation completes the sentence in the log.
GameDataManager* GameData(const char* operation) {
  auto* data = Managers::GameManager::GameDataManager();
  if (!data) engine::Debug::LogError(std::string("CustomizableCharacterPopup: no game data to ") + operation);
  return data;
}

}  // namespace

void CustomizableCharacterPopup::OnJustBeforeMicroGameActivated() {
  // Read first, because the picture and its description below both use this index.
  _itemToChange = GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex();
  ListenToAnimationEvents();
  // Without game data this empty list goes to ShowPicture, so the buttons are still set up
  // afterwards.
  static const std::vector<std::shared_ptr<engine::Sprite>> none;
  auto* data = GameData("show the item's picture");
  ShowPicture(data ? data->RewardedObjectSprites() : none, _itemToChange,
              "the unlock order's item " + std::to_string(_itemToChange));
  ShowButtonsFor(IsMoneyKind());
}

void CustomizableCharacterPopup::HandleRewardedButtonEvent() {
  QuillopSDK::SendAnalyticEvent(RewardedEvent, nullptr, WithGameProgress());
}

void CustomizableCharacterPopup::HandleMoneyButtonEvent() {
  QuillopSDK::SendAnalyticEvent(BuyEvent, nullptr, WithGameProgress());
}

void CustomizableCharacterPopup::HandleNoThanksButtonEvent() {
  // The same button reports under two names: the money event for the money kind, the video event
  // for any other kind.
  QuillopSDK::SendAnalyticEvent(IsMoneyKind() ? MoneyNoThanksEvent : VideoNoThanksEvent, nullptr, WithGameProgress());
}

void CustomizableCharacterPopup::Claim() {
  // No index is passed: the game data finds the item to claim from its own state, not from
  // _itemToChange.
  if (auto* data = GameData("claim the item")) data->CustomizableCharacterClaimNextObject();
}

void CustomizableCharacterPopup::DoOnNoThanksClicked() {
  if (auto* data = GameData("pass the item")) data->CustomizableCharacterDontClaimNextObject();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
