#pragma once
// The wheel of fortune: a free turn of a wheel of six money slices, then the mega wheel, turned
// for a rewarded video or declined. While the mini-game has a locked rewarded item, one of them
// is placed on the mega wheel's main slice and the mega turn lands there and gives it (it
// becomes the selected item); otherwise the mega turn pays a slice's money. It closes itself
// once the mega turn has ended or the player has declined.
#include <vector>

#include "game/framework/ui/ISaltScripts.h"
#include "game/microgames/MicroGameManager.h"
#include "game/microgames/Spinner/WheelOfFortuneLevelManager.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/ui/Button.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

class WheelOfFortuneManager : public MicroGameManager, public UI::ISaltScripts {
 public:
  static constexpr const char* LastSpinCompletedEvent = "GD_Wheel_LastSpin_Completed";
  static constexpr const char* MegaSpinEvent = "UI_Button_Rewarded_SpinMega";
  static constexpr const char* MegaSpinNoThanksEvent = "UI_Button_SpinMega_NoThanks";

  // ---- authored ----
  engine::Ref<engine::GameObject> _mainObject;
  engine::Ref<WheelOfFortuneLevelManager> _currentLevel;
  engine::Ref<engine::Button> _freeSpinButton;

  engine::GameObject* ParentObject() const override;
  engine::GameObject* MainObject() const override { return _mainObject.Get(); }

  void FreeSpinButton();
  void OnTurnComplete(bool rewardedWheel);
  void OnSliceGot(int prize);

  Wheel* CurrentWheel() const { return _currentWheel.Get(); }
  bool CurrentIsRewarded() const { return _currentIsRewarded; }
  // The locked item placed on the main slice; -1 when none is.
  int ItemToChange() const { return _itemToChange; }

  // Empty: the wheel closes itself.
  void _HandleMicroGameClosing(bool) override {}

 protected:
  void OnJustBeforeMicroGameActivated() override;
  void OnJustAfterMicroGameActivated() override;
  void OnJustBeforeMicroGameDeActivated() override;
  void OnJustAfterMicroGameDeActivated() override {}
  void HandleRewardedButtonEvent() override;
  void HandleMoneyButtonEvent() override {}
  void HandleNoThanksButtonEvent() override;
  void DoOnRewardedAdWatched() override;
  void DoOnBoughtWithMoney() override {}
  void DoOnNoThanksClicked() override;

 private:
  void PlaceLockedItem();
  void ShowStandardButtons(bool show);

  engine::Ref<Wheel> _currentWheel;
  bool _currentIsRewarded = false;
  int _itemToChange = -1;
  engine::ScopedConnections _wheelConnections;
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
