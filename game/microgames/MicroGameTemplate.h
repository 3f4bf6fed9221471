#pragma once
// The starting point of a new micro-game: the contract with its ten operations empty and the
// base's defaults.
#include "game/microgames/MicroGameManager.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

class MicroGameTemplate : public MicroGameManager {
 protected:
  void OnJustBeforeMicroGameActivated() override {}
  void OnJustAfterMicroGameActivated() override {}
  void OnJustBeforeMicroGameDeActivated() override {}
  void OnJustAfterMicroGameDeActivated() override {}
  void HandleRewardedButtonEvent() override {}
  void HandleMoneyButtonEvent() override {}
  void HandleNoThanksButtonEvent() override {}
  void DoOnRewardedAdWatched() override {}
  void DoOnBoughtWithMoney() override {}
  void DoOnNoThanksClicked() override {}
};

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
