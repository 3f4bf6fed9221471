#pragma once
// Second-chance variants shown as screens of their own: the retry variant, the skip variant
// (its own analytics names) and the retry variant that tells how much money the run lost.
#include "game/framework/ui/ISaltScripts.h"
#include "game/ui/popups/RewardedOptionPopupVariantUI.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::UI::Popups {

class RewardedOptionRetryUI : public RewardedOptionPopupVariantUI, public ISaltScripts {
 public:
  engine::Ref<engine::GameObject> _mainObject;

  engine::GameObject* ParentObject() const override;
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }
};

class RewardedOptionSkipUI : public RewardedOptionRetryUI {
 public:
  void SendRewButtonEvent() override { SendButtonEvent("UI_Button_FailScreen_Skip"); }
  void SendNoThanksButtonEvent() override { SendButtonEvent("UI_Button_FailScreen_Retry"); }
};

class SecondChanceWithText : public RewardedOptionRetryUI {
 public:
  engine::Ref<engine::TextLabel> _moneyLostText;

  void Initialize() override;
};

}  // namespace MiniGameSystem::UI::Popups
