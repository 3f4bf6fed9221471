/*
 * Takes the key bubble from reset through floating to its pop. Initialize subscribes to the
 * animation events and resets the bubble, and both a tap and the level's end finish in Pop. The
 * completion is not called here but handed to the listeners of Popped, who decide when it runs.
 */
#include "game/microgames/ChestroomKeySystem/Floating3DRewardedKeyBubbleUIElement.h"

#include "game/framework/sdk/AnalyticsOptions.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using com::quillop::sdk::QuillopSDK;
using com::quillop::sdk::SdkDictionary;

void Floating3DRewardedKeyBubbleUIElement::Initialize() {
  if (auto* detector = _animEventTriggerDetector.Get())
    _animConnections += detector->AnimEventOccuredNonParam.Subscribe<&Floating3DRewardedKeyBubbleUIElement::OnAnimEventNonParam>(this);
  ResetBubble();
}

void Floating3DRewardedKeyBubbleUIElement::Disable() {
  Floating3DItemOverlayUIElement::Disable();
  _animConnections.DisconnectAll();
}

void Floating3DRewardedKeyBubbleUIElement::SetColliders(bool on) {
  for (const auto& collider : _colliders)
    if (collider) collider->SetEnabled(on);
}

// Undoes what a pop leaves behind: floating stopped, key hidden by the overlay, colliders off and
// both flags possibly set.
void Floating3DRewardedKeyBubbleUIElement::ResetBubble() {
  StartFloating();
  if (auto* key = _keyObject.Get()) key->SetActive(true);
  _blocked = false;
  _isInGamePopped = false;
  if (auto* animator = _animator.Get()) {
    if (animator->isActiveAndEnabled()) animator->SetTrigger("Reset");
    animator->SetTrigger("Open");
  }
  SetColliders(true);
}

void Floating3DRewardedKeyBubbleUIElement::OnHitToBorder() {
  if (auto* animator = _animator.Get()) animator->SetTrigger("Hit");
}

void Floating3DRewardedKeyBubbleUIElement::OnTappedOnTheItem() {
  if (_blocked) return;
  // Set before Pop, so a further tap is ignored even while the Popped listeners run; ResetBubble
  // lifts the block.
  _blocked = true;
  Pop(true, nullptr);
}

void Floating3DRewardedKeyBubbleUIElement::Pop(bool isInGame, Action onFinished) {
  // Stored before Popped is raised, so listeners already see how the bubble popped. A tap gives
  // true and DuringLevel 1, the level's end false and 0.
  _isInGamePopped = isInGame;
  SdkDictionary data = SdkDictionary::object();
  data["DuringLevel"] = isInGame ? 1 : 0;
  QuillopSDK::SendAnalyticEvent(PopEvent, data, WithGameProgress());
  StopFloating();
  SetColliders(false);
  if (auto* animator = _animator.Get()) animator->SetTrigger("Pop");
  // A tap passes an empty completion, so a listener must test it before calling.
  Popped.Raise(this, onFinished);
}

void Floating3DRewardedKeyBubbleUIElement::SpeedUpForForceClose() {
  if (auto* animator = _animator.Get()) animator->speed *= 3;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
