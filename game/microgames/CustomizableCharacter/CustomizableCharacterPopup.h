#pragma once
// The customizable character's offer (kind 10 for a rewarded video, 11 for money): the next
// head item of the configured unlock order, with its picture from the game data's own
// pictures (indexed like the unlock order). A claim stores it as the character's head item
// and moves the stored index on; a decline moves the index past it.
#include "game/microgames/RewardedObjectPopup/RewardPopupBase.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class CustomizableCharacterPopup : public RewardPopupBase {
 public:
  static constexpr const char* RewardedEvent = "UI_Button_CustomizableCharacterPopup_ItemPop";
  static constexpr const char* BuyEvent = "UI_Button_CustomizableCharacterPopup_Buy";
  static constexpr const char* VideoNoThanksEvent = "UI_Button_CustomizableCharacterPopupRW_NoThanks";
  static constexpr const char* MoneyNoThanksEvent = "UI_Button_CustomizableCharacterPopupMoney_NoThanks";

  bool IsMoneyKind() const { return MicroGameType() == MicroGameTypes::CustomizableCharacterPopupWithMoney; }

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override;
  void HandleNoThanksButtonEvent() override;
  void DoOnRewardedAdWatched() override { Claim(); }
  void DoOnBoughtWithMoney() override { Claim(); }
  void DoOnNoThanksClicked() override;

 private:
  void Claim();
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
