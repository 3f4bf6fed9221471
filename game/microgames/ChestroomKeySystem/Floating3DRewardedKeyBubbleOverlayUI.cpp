/*
 * Stands between the bubble and whoever listens to the overlay. A tap or PopIfNotPopped makes the
 * bubble raise Popped, OnPopped hides the key, and BubblePopped goes out with the same completion.
 * The subscription lasts from just before opening until after closing.
 */
#include "game/microgames/ChestroomKeySystem/Floating3DRewardedKeyBubbleOverlayUI.h"

#include "platform/engine/GameObject.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

void Floating3DRewardedKeyBubbleOverlayUI::OnBeforeOpen(const std::any& parameters) {
  Floating3DItemOverlayUI::OnBeforeOpen(parameters);
  _keyBubble = gameObject()->GetComponentInChildren<Floating3DRewardedKeyBubbleUIElement>(true);
  // Clearing first keeps one subscription when the overlay opens again without a close between;
  // two would pass each pop on twice.
  _bubbleConnections.DisconnectAll();
  if (auto* bubble = _keyBubble.Get())
    _bubbleConnections += bubble->Popped.Subscribe<&Floating3DRewardedKeyBubbleOverlayUI::OnPopped>(this);
}

void Floating3DRewardedKeyBubbleOverlayUI::OnAfterClose() {
  _bubbleConnections.DisconnectAll();
  Floating3DItemOverlayUI::OnAfterClose();
}

void Floating3DRewardedKeyBubbleOverlayUI::OnPopped(Floating3DRewardedKeyBubbleUIElement* element, const Action& onFinished) {
  if (element)
    if (auto* key = element->KeyObject()) key->SetActive(false);
  BubblePopped.Raise(_keyBubble.Get(), onFinished);
}

bool Floating3DRewardedKeyBubbleOverlayUI::PopIfNotPopped(Action onFinished) {
  auto* bubble = _keyBubble.Get();
  if (!bubble || bubble->IsInGamePopped()) {
    // A missing bubble is treated like a tapped one, so a caller waiting for the completion can
    // still go on.
    if (onFinished) onFinished();
    return false;
  }
  bubble->Pop(false, std::move(onFinished));
  return true;
}

void Floating3DRewardedKeyBubbleOverlayUI::SpeedUpForForceClose() {
  if (auto* bubble = _keyBubble.Get()) bubble->SpeedUpForForceClose();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
