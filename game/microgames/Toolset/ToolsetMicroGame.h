#pragma once
// The toolset (kind 6): a strip of three tool slots over the mini-game for the whole level.
// Slot 0 holds the default item, slot 1 an item bought once with money, slot 2 an item
// unlocked once by a rewarded video; picking a slot makes its item the selected one, which
// the running mini-game hears at once. It closes with the mini-game's finish ("Close", then
// deactivation on the animation's "Closed").
#include <array>
#include <string>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/framework/gamedata/FeedbackType.h"
#include "game/framework/gamedata/ItemStatus.h"
#include "game/framework/ui/ISaltScripts.h"
#include "game/microgames/MicroGameManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class ToolsetMicroGame : public MicroGameManager, public UI::ISaltScripts {
 public:
  static constexpr int SlotCount = 3;
  static constexpr const char* BuyEvent = "UI_Button_ToolBox_Buy";
  static constexpr const char* RewardedEvent = "UI_Button_Rewarded_ToolBox_Get";
  static constexpr const char* OpenTrigger = "Open";
  static constexpr const char* CloseTrigger = "Close";
  static constexpr const char* BuyPaidTrigger = "BuyPaid";
  static constexpr const char* GetRewardedTrigger = "GetRewarded";
  static constexpr const char* PlayTrigger = "Play";
  static constexpr const char* ClosedEvent = "Closed";
  static constexpr float ForcedCloseSpeed = 3;

  // ---- authored ----
  engine::Ref<engine::GameObject> _mainObject;
  std::array<engine::Ref<engine::Image>, SlotCount> _rewardedObjectImages;
  engine::Ref<engine::Button> _toolsetRewardedButton;  // slot 2
  engine::Ref<engine::Button> _toolsetBuyMoneyButton;  // slot 1
  engine::Ref<engine::Button> _toolsetNoThanksButton;  // slot 0
  std::array<engine::Ref<engine::RectTransform>, SlotCount> _locks;  // an entry may be empty
  std::array<engine::Ref<engine::RectTransform>, SlotCount> _tags;   // an entry may be empty
  std::array<engine::Ref<engine::Image>, SlotCount> _selectedFrameRenderers;
  engine::Ref<engine::TextLabel> _coinItemPriceAvailable;
  engine::Ref<engine::TextLabel> _coinItemPriceLocked;
  engine::Ref<engine::GameObject> _priceTagAvailable;
  engine::Ref<engine::GameObject> _priceTagLocked;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Animation::AnimEventTriggerDetector> _animEventTriggerDetector;
  engine::Ref<engine::Animator> _rewardedAnimator;
  engine::Color _regularColor = engine::Color::White();
  engine::Color _selectedColor = engine::Color::White();

  engine::GameObject* ParentObject() const override;
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }

  // ---- the slots ----
  void ToolsetNoThanksClicked();
  void ToolsetBuyMoneyPressed();
  void ToolsetRewardedPressed();

  // Every slot as its item's status shows it, then the price tag.
  void SetAllButtons();
  void SetLocked(int slot);
  void SetUnlocked(int slot);
  void SetSelected(int slot);
  void SetPriceTagAvailable(bool available);

  // ---- listeners ----
  void OnGameScoreUpdated(int amount, const GameData::FeedbackTypeList& feedback);
  void OnMiniGameManagerFinishCalled(bool success);
  void OnAnimEventOccured(const std::string& name);

  // "Close" and the slots detached; the animation's "Closed" deactivates.
  void _HandleMicroGameClosing(bool rewardedWatched) override;
  // Unless already closing, the closing; then the strip's animation three times as fast.
  void ForceMicroGameClosing(bool rewardedWatched) override;

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override { _listeners.DisconnectAll(); }
  void OnJustAfterMicroGameDeActivated() override {}
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override;
  void HandleNoThanksButtonEvent() override {}
  void DoOnRewardedAdWatched() override;
  void DoOnBoughtWithMoney() override;
  void DoOnNoThanksClicked() override {}

 private:
  GameData::ItemStatus StatusOf(int item) const;
  // The item becomes the selected one through the game data's selection; both slots restyled.
  void SelectItem(int item);
  void SetSlot(int slot, bool lockShown, const engine::Color& frame);
  void AttachSlots(bool attach);

  engine::ScopedConnections _listeners;
  engine::ScopedConnections _animEvents;
  bool _slotsAttached = false;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
