#pragma once
// The wheel scene's two wheels and three 3D buttons, and the buttons' moves through a visit.
#include "game/microgames/Spinner/Wheel.h"
#include "game/microgames/Spinner/Wheel3DButton.h"
#include "platform/engine/Component.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

class WheelOfFortuneLevelManager : public engine::Behaviour {
 public:
  WheelOfFortuneLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  // ---- authored ----
  engine::Ref<Spinner::SoftWheel> SoftWheel;
  engine::Ref<Spinner::RewardedWheel> RewardedWheel;
  engine::Ref<Wheel3DButton> TurnButton;
  engine::Ref<Wheel3DButton> NoThanksButton;
  engine::Ref<Wheel3DButton> RewardedButton;

  // Both wheels at scale 0, the turn button open, the others and the mega wheel hidden.
  void Initialize();
  void DoOnNoThanksClicked();
  void DoOnTurnComplete(bool rewarded);
  void DoOnWheelDeactivated(bool rewarded);
  // Each presses one 3D button.
  void FreeSpinButton();
  void DoOnRewardedAdWatched();
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
