#pragma once
// The gift box (kind 1): one of the running mini-game's locked rewarded items, revealed and
// made the selected one for a rewarded video; it has no purchase.
#include "game/microgames/RewardedObjectPopup/RewardPopupBase.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class MysteryBox : public RewardPopupBase {
 public:
  static constexpr const char* RewardedEvent = "UI_Button_Rewarded_GiftBox";
  static constexpr const char* NoThanksEvent = "UI_Button_GiftBox_NoThanks";

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override {}
  void HandleNoThanksButtonEvent() override;
  void DoOnRewardedAdWatched() override { GrantOfferedItem(); }
  void DoOnBoughtWithMoney() override {}
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
