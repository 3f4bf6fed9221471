/*
 * Carries a chest from tap to payout: a tap reaches the subclass's OnClicked, opening runs
 * SetMoneyAmount and then PlayOpenAnimation, and Credit raises the payout later. The _opening flag
 * joins the two halves: it is set with the animation trigger and cleared by the first call that
 * reaches Credit. A key chest waits for its room to call Open, while the rewarded chest opens
 * itself from the ad result.
 */
#include "game/microgames/Chestroom/BaseChestBehaviour.h"

#include <string>

#include "game/framework/config/GameConfig.h"
#include "game/framework/managers/ScreenCalls.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/framework/sdk/AnalyticsOptions.h"
#include "game/microgames/MicroGameManager.h"
#include "platform/engine/Random.h"
#include "sdk/core/bus/EventPayloads.h"
#include "sdk/core/bus/QuillopEvent.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using com::quillop::sdk::QuillopEvent;
using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::RewardedResult;
using com::quillop::sdk::SdkObjectCallback;
using Config::GameConfig;

namespace {

// Uniform from min to max, both included.
int Amount(int min, int max) { return engine::Random::Range(min, max + 1); }

}  // namespace

// ---- the base ----

void BaseChestBehaviour::Awake() {
  if (auto* detector = _animEventTriggerDetector.Get())
    _animConnections += detector->AnimEventOccured.Subscribe<&BaseChestBehaviour::OnAnimEvent>(this);
}

void BaseChestBehaviour::OnPointerClick(const engine::PointerEventData&) { OnClicked(); }

void BaseChestBehaviour::SetMoneyAmount(int amount) {
  _containingMoney = amount;
  if (auto* label = _moneyAmountText.Get()) label->text = std::to_string(amount);
}

void BaseChestBehaviour::PlayOpenAnimation() {
  _opening = true;
  Managers::VibrationManager::Vibrate(engine::HapticTypes::Success);
  if (auto* animator = _animator.Get()) animator->SetTrigger("Open");
}

void BaseChestBehaviour::OnAnimEvent(const std::string& name) {
  if (name == OpenedEvent) Credit();
}

void BaseChestBehaviour::CreditIfOpening() { Credit(); }

void BaseChestBehaviour::Credit() {
  if (!_opening) return;
  // Cleared before raising, so a repeated "Opened" or a CreditIfOpening call from inside a handler
  // finds nothing left to pay.
  _opening = false;
  ChestOpened.Raise(_containingMoney, IsRewarded(), IsPrimaryScore());
}

// ---- a key chest ----

void ChestBehaviour::OnClicked() {
  if (_isOpened) return;
  ChestClicked.Raise(this);
}

void ChestBehaviour::Open() {
  _isOpened = true;
  // Set before the animation starts, because Credit pays whatever amount is held when "Opened"
  // arrives.
  SetMoneyAmount(Amount(GameConfig::NormalChestMinScore(), GameConfig::NormalChestMaxScore()));
  PlayOpenAnimation();
}

// ---- the rewarded chest ----

void RewardedChestBehaviour::OnClicked() {
  if (_clickBlock) return;
  _clickBlock = true;
  QuillopSDK::SendAnalyticEvent(ClickEvent, nullptr, WithGameProgress());
  if (QuillopSDK::IsRewardedAdReady()) {
    // Subscribed before the ad is shown, so a result delivered during the call is still heard; a
    // listener left waiting from an earlier tap is reused, not added twice.
    if (!_listening) {
      _resultListener = SdkObjectCallback::Of<&RewardedChestBehaviour::OnRewardedResulted>(this);
      QuillopSDK::AddListener(QuillopEvent::MediationRVHandle::OnRewardedResulted, _resultListener);
      _listening = true;
    }
    QuillopSDK::ShowRewardedAd(Placement);
    return;
  }
  Managers::ScreenCalls::ShowFeedbackText(MicroGameManager::NoVideoText);
  _clickBlock = false;
}

void RewardedChestBehaviour::OnRewardedResulted(const std::any& payload) {
  const auto* result = std::any_cast<RewardedResult>(&payload);
  // A payload of another type or placement is ignored with the listener kept, so the chest can
  // still receive its own result.
  if (!result || result->placement != Placement) return;
  StopListening();
  if (!result->rewarded) {
    // An unrewarded ad frees the chest for another try; after a reward the block stays until
    // ResetChest.
    _clickBlock = false;
    return;
  }
  SetMoneyAmount(Amount(GameConfig::MegaChestMinScore(), GameConfig::MegaChestMaxScore()));
  PlayOpenAnimation();
}

void RewardedChestBehaviour::StopListening() {
  if (!_listening) return;
  _listening = false;
  QuillopSDK::RemoveListener(QuillopEvent::MediationRVHandle::OnRewardedResulted, _resultListener);
}

void RewardedChestBehaviour::OnDestroy() { StopListening(); }

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
