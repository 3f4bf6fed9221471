/*
 * Runs a bubble from enable to disable: enabling registers for rewarded results and instantiates
 * the template, disabling undoes both. A tap sets the block flag and requests an ad under the
 * element's placement. The result with the same placement raises the payout at once and triggers
 * the pop, and the animation event at the end of the pop closes the overlay, so payment doesn't
 * wait for the animation.
 */
#include "game/ui/overlays/Floating3DRewardedMoneyBubbleUIElement.h"

#include "game/framework/managers/ScreenCalls.h"
#include "game/framework/sdk/AnalyticsOptions.h"
#include "game/microgames/MicroGameManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "sdk/core/bus/EventPayloads.h"
#include "sdk/core/bus/QuillopEvent.h"

namespace MiniGameSystem::UI::Overlays {

using com::quillop::sdk::QuillopEvent;
using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::RewardedResult;
using com::quillop::sdk::SdkDictionary;
using com::quillop::sdk::SdkObjectCallback;

// The type name comes first, so the primary and secondary bubbles ask under different placements
// and one's result doesn't pay for the other.
std::string Floating3DRewardedMoneyBubbleUIElement::Placement() const {
  return std::string(ToString(_moneyBubbleType)) + PlacementSuffix;
}

void Floating3DRewardedMoneyBubbleUIElement::OnEnable() {
  _blocked = false;
  // Kept in a field because StopListening has to hand the same callback back to RemoveListener.
  _rewardedListener = SdkObjectCallback::Of<&Floating3DRewardedMoneyBubbleUIElement::OnRewardedResulted>(this);
  QuillopSDK::AddListener(QuillopEvent::MediationRVHandle::OnRewardedResulted, _rewardedListener);
  // Set before the template check, so that OnDisable still removes the listener when the method
  // returns early without a bubble.
  _listening = true;
  if (!_moneyBubbleTemplate.factory) {
    engine::Debug::LogError("Floating3DRewardedMoneyBubbleUIElement: no bubble template; nothing to tap");
    return;
  }
  auto* bubble = engine::Assets::Instantiate(_moneyBubbleTemplate, transform());
  if (!bubble) return;
  bubble->SetActive(true);
  _moneyBubble = bubble;
  // The amount comes with the instantiated bubble; one without a holder pays 0.
  auto* holder = bubble->GetComponentInChildren<MoneyBubbleAmountHolder>(true);
  _rewardAmount = holder ? holder->RewardAmount : 0;
  _animator = bubble->GetComponentInChildren<engine::Animator>(true);
  _animEventTriggerDetector = bubble->GetComponentInChildren<Animation::AnimEventTriggerDetector>(true);
  _colliders.clear();
  for (auto* collider : bubble->GetComponentsInChildren<engine::Collider>(true)) {
    collider->SetEnabled(true);
    _colliders.emplace_back(collider);
  }
  if (auto* detector = _animEventTriggerDetector.Get())
    _bubbleConnections += detector->AnimEventOccuredNonParam.Subscribe<&Floating3DRewardedMoneyBubbleUIElement::OnPopAnimationEnded>(this);
  // The base class insets its edge points by this collider's width, so the new bubble's collider
  // is handed over here. The first one found is used, and the cast gives null if it isn't a
  // sphere.
  if (!_colliders.empty()) _collider = dynamic_cast<engine::SphereCollider*>(_colliders.front().Get());
}

// OnDisable and OnDestroy both call this; the flag makes the second call do nothing.
void Floating3DRewardedMoneyBubbleUIElement::StopListening() {
  if (!_listening) return;
  _listening = false;
  QuillopSDK::RemoveListener(QuillopEvent::MediationRVHandle::OnRewardedResulted, _rewardedListener);
}

void Floating3DRewardedMoneyBubbleUIElement::OnDisable() {
  StopListening();
  // Dropped before the bubble is destroyed, because the detector behind these connections is part
  // of it.
  _bubbleConnections.DisconnectAll();
  // Disabled before any bubble was built (or after it went): nothing to destroy.
  if (auto* bubble = _moneyBubble.Get()) engine::Destroy(bubble);
  _moneyBubble = {};
  _animator = {};
  _animEventTriggerDetector = {};
  _colliders.clear();
}

void Floating3DRewardedMoneyBubbleUIElement::OnDestroy() { StopListening(); }

void Floating3DRewardedMoneyBubbleUIElement::OnTappedOnTheItem() {
  if (_blocked) return;
  // Set before the ad is requested, so a second tap while the result is pending sends neither
  // another event nor another request.
  _blocked = true;
  SdkDictionary data = SdkDictionary::object();
  data["Type"] = IsSecondary() ? "Secondary" : "Primary";
  QuillopSDK::SendAnalyticEvent(PopEvent, data, WithGameProgress());
  if (QuillopSDK::IsRewardedAdReady()) {
    QuillopSDK::ShowRewardedAd(Placement());
    return;
  }
  // No ad was shown, so no result will come to lift the block; it is lifted here and the player
  // can tap again.
  _blocked = false;
  Managers::ScreenCalls::ShowFeedbackText(GameMechBehaviours::MicroGames::MicroGameManager::NoVideoText);
}

void Floating3DRewardedMoneyBubbleUIElement::OnRewardedResulted(const std::any& payload) {
  // The pointer form of any_cast gives null instead of throwing, so a payload of another type is
  // ignored and the block stays as it was.
  const auto* result = std::any_cast<RewardedResult>(&payload);
  if (!result) return;
  if (!result->rewarded || result->placement != Placement()) {
    _blocked = false;
    return;
  }
  if (auto* animator = _animator.Get()) animator->SetTrigger("Pop");
  // The popping bubble can't be tapped again: its colliders are off and _blocked stays true until
  // the next OnEnable.
  for (const auto& collider : _colliders)
    if (collider) collider->SetEnabled(false);
  RewardedWatched.Raise(_rewardAmount, IsSecondary(), GameData::FeedbackTypeList{GameData::FeedbackType::ImageParticleFeedback});
}

void Floating3DRewardedMoneyBubbleUIElement::OnHitToBorder() {
  if (auto* animator = _animator.Get()) animator->SetTrigger("Hit");
}

void Floating3DRewardedMoneyBubbleUIElement::OnPopAnimationEnded() { Managers::ScreenCalls::CloseOverlay(_moneyBubbleType); }

}  // namespace MiniGameSystem::UI::Overlays
