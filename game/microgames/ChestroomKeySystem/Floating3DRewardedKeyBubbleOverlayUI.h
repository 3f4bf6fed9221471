#pragma once
// The key bubble's overlay: hides the key inside a popped bubble and passes the pop on as
// BubblePopped with the completion, and pops the bubble at the level's end unless a tap did.
#include <functional>

#include "game/microgames/ChestroomKeySystem/Floating3DRewardedKeyBubbleUIElement.h"
#include "game/ui/overlays/Floating3DItemOverlayUI.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class Floating3DRewardedKeyBubbleOverlayUI : public UI::Overlays::Floating3DItemOverlayUI {
 public:
  using Action = std::function<void()>;

  // bubble, completion
  engine::OwnedEvent<Floating3DRewardedKeyBubbleOverlayUI, Floating3DRewardedKeyBubbleUIElement*, const Action&> BubblePopped;

  Floating3DRewardedKeyBubbleUIElement* KeyBubble() const { return _keyBubble.Get(); }

  // A bubble popped by a tap: the completion at once, false. Else it pops now: true.
  bool PopIfNotPopped(Action onFinished);
  void SpeedUpForForceClose();

 protected:
  void OnBeforeOpen(const std::any& parameters) override;
  void OnAfterClose() override;

 private:
  void OnPopped(Floating3DRewardedKeyBubbleUIElement* element, const Action& onFinished);

  engine::Ref<Floating3DRewardedKeyBubbleUIElement> _keyBubble;
  engine::ScopedConnections _bubbleConnections;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
