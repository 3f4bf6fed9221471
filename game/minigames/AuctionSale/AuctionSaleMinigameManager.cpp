/*
 * Ties the auction to the SDK's rewarded video and analytics, and decides when the won game ends.
 * Activation hooks the rewarded button and then starts the gameplay at the requested level. A
 * click on that button marks a video as pending; the matching result clears the mark and may add
 * score. The finish request and the video result can arrive in either order, and two flags make
 * whichever comes second end the game.
 */
#include "game/minigames/AuctionSale/AuctionSaleMinigameManager.h"

#include <array>

#include "game/minigames/AuctionSale/AuctionButton.h"
#include "game/minigames/AuctionSale/AuctionSaleGameplayManager.h"
#include "platform/engine/Log.h"
#include "sdk/core/QuillopSDK.h"
#include "sdk/core/bus/EventPayloads.h"

namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts {

namespace sdk = com::quillop::sdk;

void AuctionSaleMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  _instance = this;
  // Subscribed before Initialize wires the buttons, so a click marks the video as pending before
  // the gameplay can ask for FinishAfterVideo.
  if (AuctionRewardedButton) _connections += AuctionRewardedButton->OnClick.Subscribe<&AuctionSaleMinigameManager::RewardedButton>(this);
  if (!_gameplayManager) {
    engine::Debug::LogError("AuctionSale content: the mini-game has no gameplay");
    return;
  }
  _gameplayManager->Initialize(miniGameLevelIndex);
}

void AuctionSaleMinigameManager::OnDestroy() {
  // A newer game may already have taken the slot; its pointer then stays.
  if (_instance.Get() == this) _instance = nullptr;
  MiniGameManager::OnDestroy();
}

void AuctionSaleMinigameManager::RewardedButton(DecisionType) {
  if (AuctionRewardedButton) AuctionRewardedButton->Deactivate();
  // Set ahead of the request, so a result delivered inside the call still clears it.
  _videoPending = true;
  sdk::QuillopSDK::ShowRewardedAd(RewardedPlacement);
}

void AuctionSaleMinigameManager::OnRewardedAdWatched(const sdk::RewardedResult& result) {
  MiniGameManager::OnRewardedAdWatched(result);
  if (result.placement != RewardedPlacement) return;
  _videoPending = false;
  // A video closed without a reward earns nothing but still releases a waiting finish.
  if (result.rewarded) {
    GainScore(WatchedScore, {});
    ++_rewardedWatched;
  }
  if (_finishAtVideoResult) {
    _finishAtVideoResult = false;
    FinishNow();
  }
}

void AuctionSaleMinigameManager::FinishAfterVideo() {
  if (_videoPending)
    _finishAtVideoResult = true;
  else
    FinishNow();
}

void AuctionSaleMinigameManager::FinishNow() {
  if (_gameplayManager) _gameplayManager->Dispose();
  FinishMiniGame(true, FinishDelay);
}

std::string AuctionSaleMinigameManager::EventNameOf(DecisionType decision, int offerIndex, int itemIndex) {
  static constexpr std::array<std::array<const char*, 2>, 3> Accept{{
      {"UI_Button_Accept_First", "UI_Button_Accept_Fourth"},
      {"UI_Button_Accept_Second", "UI_Button_Accept_Fifth"},
      {"UI_Button_Accept_Third", "UI_Button_Accept_Sixth"},
  }};
  static constexpr std::array<std::array<const char*, 2>, 2> Decline{{
      {"UI_Button_NextOffer_First", "UI_Button_NextOffer_Third"},
      {"UI_Button_NextOffer_Second", "UI_Button_NextOffer_Fourth"},
  }};
  static constexpr std::array<const char*, 2> Rewarded{"UI_Button_GetThousand_First", "UI_Button_GetThousand_Second"};
  if (offerIndex < 0 || itemIndex < 0) return {};
  const auto offer = static_cast<std::size_t>(offerIndex);
  // Every item after the first shares the second column: accepting offer 2 of item 1 or of item 3
  // gives UI_Button_Accept_Sixth.
  const std::size_t column = itemIndex == 0 ? 0 : 1;
  switch (decision) {
    case DecisionType::Accept:
      return offer < Accept.size() ? Accept[offer][column] : std::string();
    case DecisionType::Decline:
      return offer < Decline.size() ? Decline[offer][column] : std::string();
    case DecisionType::Rewarded:
      // Rewarded names go by item alone, so a third item gets the empty name.
      return static_cast<std::size_t>(itemIndex) < Rewarded.size() ? Rewarded[static_cast<std::size_t>(itemIndex)] : std::string();
  }
  return {};
}

void AuctionSaleMinigameManager::ButtonEventHandler(DecisionType decision, int offerIndex, int itemIndex) {
  const std::string name = EventNameOf(decision, offerIndex, itemIndex);
  if (name.empty()) {
    engine::Debug::LogWarning("AuctionSale: no analytics event for decision " + std::to_string(static_cast<int>(decision)) +
                              " at offer " + std::to_string(offerIndex) + " of item " + std::to_string(itemIndex));
    return;
  }
  _eventName = name;
  sdk::QuillopSDK::SendAnalyticEvent(name);
}

}  // namespace MiniGames::AuctionSale_Minigame::AuctionSaleScripts
