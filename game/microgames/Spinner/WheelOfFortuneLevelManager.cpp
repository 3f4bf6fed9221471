/*
 * Passes the stages of a visit on to the 3D buttons: the turn button serves the free wheel, then
 * the mega and no-thanks buttons serve the mega wheel. Apart from the opening setup it leaves the
 * wheels alone; the manager turns, shows and hides them.
 */
#include "game/microgames/Spinner/WheelOfFortuneLevelManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

void WheelOfFortuneLevelManager::Initialize() {
  if (SoftWheel) SoftWheel->transform()->SetLocalScale(engine::Vector3(0));
  if (RewardedWheel) RewardedWheel->transform()->SetLocalScale(engine::Vector3(0));
  if (RewardedButton) RewardedButton->StartDeactivated();
  if (TurnButton) TurnButton->Initialize();
  if (NoThanksButton) NoThanksButton->StartDeactivated();
  // Only the mega wheel is switched off; the free wheel must stay on because the manager has
  // already started growing it.
  if (RewardedWheel) RewardedWheel->StartDeactivated();
}

void WheelOfFortuneLevelManager::DoOnNoThanksClicked() {
  if (RewardedButton) RewardedButton->Deactivate();
  if (NoThanksButton) NoThanksButton->Deactivate();
}

void WheelOfFortuneLevelManager::DoOnTurnComplete(bool rewarded) {
  if (rewarded) {
    if (RewardedButton) RewardedButton->Deactivate();
    if (NoThanksButton) NoThanksButton->Deactivate();
  } else if (TurnButton) {
    TurnButton->Deactivate();
  }
}

void WheelOfFortuneLevelManager::DoOnWheelDeactivated(bool rewarded) {
  // Once the free wheel has gone, the mega choice opens; after the mega wheel there is nothing
  // left to open.
  if (rewarded) return;
  if (RewardedButton) RewardedButton->Initialize();
  if (NoThanksButton) NoThanksButton->Initialize();
}

void WheelOfFortuneLevelManager::FreeSpinButton() {
  if (TurnButton) TurnButton->ButtonClicked();
}

void WheelOfFortuneLevelManager::DoOnRewardedAdWatched() {
  if (RewardedButton) RewardedButton->ButtonClicked();
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
