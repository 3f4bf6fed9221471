#pragma once
// Base of the second-chance variants: a rewarded button and a no-thanks button (also run by
// the countdown's end), both off until the opening has played. A choice switches both off:
// the rewarded one is reported at once, no thanks after the close animation.
#include <string>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"

namespace MiniGameSystem::UI::Popups {

class RewardedOptionPopupVariantUI : public engine::Behaviour {
 public:
  static constexpr const char* NoDecisionError = "Close animation ended without a choice; nothing to report";

  RewardedOptionPopupVariantUI() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<RewardedOptionPopupVariantUI> RetryButtonClicked;
  engine::OwnedEvent<RewardedOptionPopupVariantUI> NoThanksButtonClicked;

  // Authored.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Button> _retryButton;
  engine::Ref<engine::Button> _noThanksButton;
  engine::Ref<Animation::AnimEventTriggerDetector> _animEventTriggerDetector;

  virtual void Initialize();
  virtual void SendRewButtonEvent();
  virtual void SendNoThanksButtonEvent();

  void OnDestroy() override;

 protected:
  static void SendButtonEvent(const char* name);

 private:
  void OnRewardedPressed();
  void OnNoThanksPressed();
  void OnAnimEvent(const std::string& name);
  void SetButtons(bool on);
  void Wire(bool on);

  int _selectedOption = 0;
  bool _wired = false;
  engine::ScopedConnections _animEvents;
};

}  // namespace MiniGameSystem::UI::Popups
