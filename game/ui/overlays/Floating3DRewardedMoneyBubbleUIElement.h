#pragma once
// The money bubble: a floating item that offers money for a rewarded video. Each time its
// object is shown it builds a fresh bubble from its template (amount, animator, colliders);
// a tap asks for the video of its own placement (the overlay type's name + "MoneyBubble"),
// once until the result; a watched video pops it and pays through RewardedWatched, which the
// save data credits; the pop animation's end closes its overlay, which destroys the bubble.
#include <string>
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/gamedata/FeedbackType.h"
#include "game/framework/ui/UITypes.h"
#include "game/ui/overlays/Floating3DItemOverlayUIElement.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "sdk/core/QuillopSDK.h"

namespace MiniGameSystem::UI::Overlays {

// On the bubble template: the money that bubble pays.
class MoneyBubbleAmountHolder : public engine::Behaviour {
 public:
  MoneyBubbleAmountHolder() { SetFrameCallbacks(engine::CallbackNone); }
  int RewardAmount = 500;
};

class Floating3DRewardedMoneyBubbleUIElement : public Floating3DItemOverlayUIElement {
 public:
  static constexpr const char* PopEvent = "GD_Rewarded_PrizeBalloon_Pop";
  static constexpr const char* PlacementSuffix = "MoneyBubble";

  // amount, isSecondary, feedback
  static inline engine::OwnedEvent<Floating3DRewardedMoneyBubbleUIElement, int, bool, const GameData::FeedbackTypeList&> RewardedWatched;

  // ---- authored ----
  OverlayTypes _moneyBubbleType = OverlayTypes::Floating3DRewardedPrimaryMoneyOverlayUI;
  engine::Template _moneyBubbleTemplate;

  bool IsSecondary() const { return _moneyBubbleType == OverlayTypes::Floating3DRewardedSecondaryMoneyOverlayUI; }
  std::string Placement() const;
  int RewardAmount() const { return _rewardAmount; }
  bool IsBlocked() const { return _blocked; }
  engine::GameObject* MoneyBubble() const { return _moneyBubble.Get(); }
  engine::Animator* BubbleAnimator() const { return _animator.Get(); }
  const std::vector<engine::Ref<engine::Collider>>& Colliders() const { return _colliders; }

  // The bus listener of rewarded results (payload: the rewarded result).
  void OnRewardedResulted(const std::any& payload);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  void OnTappedOnTheItem() override;
  void OnHitToBorder() override;

 private:
  void OnPopAnimationEnded();
  void StopListening();

  int _rewardAmount = 0;
  bool _blocked = false;
  engine::Ref<engine::GameObject> _moneyBubble;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Animation::AnimEventTriggerDetector> _animEventTriggerDetector;
  std::vector<engine::Ref<engine::Collider>> _colliders;
  com::quillop::sdk::SdkObjectCallback _rewardedListener;
  bool _listening = false;
  engine::ScopedConnections _bubbleConnections;
};

}  // namespace MiniGameSystem::UI::Overlays
