#pragma once
// The key bubble: a floating item with a key inside. A tap pops it during play (once); the
// key collection pops it at the level's end when no tap did. Popping stops it, switches its
// colliders off, plays "Pop" and raises Popped with the caller's completion.
#include <functional>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/ui/overlays/Floating3DItemOverlayUIElement.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class Floating3DRewardedKeyBubbleUIElement : public UI::Overlays::Floating3DItemOverlayUIElement {
 public:
  using Action = std::function<void()>;
  static constexpr const char* PopEvent = "GD_KeyBalloon_Pop";

  Floating3DRewardedKeyBubbleUIElement() { _speed = 1; }

  // ---- authored ----
  engine::Ref<engine::GameObject> _keyObject;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Animation::AnimEventTriggerDetector> _animEventTriggerDetector;
  std::vector<engine::Ref<engine::Collider>> _colliders;

  // element, completion
  engine::OwnedEvent<Floating3DRewardedKeyBubbleUIElement, Floating3DRewardedKeyBubbleUIElement*, const Action&> Popped;

  engine::GameObject* KeyObject() const { return _keyObject.Get(); }
  bool IsInGamePopped() const { return _isInGamePopped; }
  bool IsBlocked() const { return _blocked; }

  void Initialize() override;
  void Disable() override;
  void ResetBubble();
  void Pop(bool isInGame, Action onFinished);
  void SpeedUpForForceClose();

 protected:
  void OnTappedOnTheItem() override;
  void OnHitToBorder() override;

 private:
  // The bubble's payload-free animation event: nothing to do.
  void OnAnimEventNonParam() {}
  void SetColliders(bool on);

  bool _blocked = false;
  bool _isInGamePopped = false;
  engine::ScopedConnections _animConnections;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
