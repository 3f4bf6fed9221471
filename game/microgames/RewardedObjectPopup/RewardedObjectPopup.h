#pragma once
// The item offer (kinds 0 and 5 for a rewarded video, 3 and 4 for money; the character kinds
// differ from the item kinds only in their templates): one of the running mini-game's locked
// rewarded items, which becomes the selected one once paid for.
#include "game/microgames/RewardedObjectPopup/RewardPopupBase.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class RewardedObjectPopup : public RewardPopupBase {
 public:
  static constexpr const char* RewardedEvent = "UI_Button_Rewarded_ItemPop";
  static constexpr const char* BuyEvent = "UI_Button_Item_Buy";
  static constexpr const char* VideoNoThanksEvent = "UI_Button_ItemPop_NoThanks";
  static constexpr const char* MoneyNoThanksEvent = "UI_Button_Item_NoThanks";

  // Kinds 3 and 4.
  bool IsMoneyKind() const;

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override;
  void HandleNoThanksButtonEvent() override;
  void DoOnRewardedAdWatched() override { GrantOfferedItem(); }
  void DoOnBoughtWithMoney() override { GrantOfferedItem(); }
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
