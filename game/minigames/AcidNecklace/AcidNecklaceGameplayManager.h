#pragma once
// The two necklaces in turn: each, once out of the acid, brings the Real and Fake buttons a
// second later; one call disposes of it. A right call scores 80 (a real one called Real also
// makes the customer happy); the first brings in the second necklace, the second finishes the
// game. A wrong call (a fake one called Real makes the customer sad) opens the second-chance
// popup a second later. Any call takes both buttons away until they come again.
#include "game/minigames/AcidNecklace/AcidNecklaceButton.h"
#include "game/minigames/AcidNecklace/AcidNecklaceCustomerBehaviour.h"
#include "game/minigames/AcidNecklace/ChainController.h"
#include "game/minigames/AcidNecklace/ChainLink.h"
#include "platform/engine/Component.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts {

class AcidNecklaceGameplayManager : public engine::Behaviour {
 public:
  static constexpr int RightCallScore = 80;
  static constexpr float ButtonsDelay = 1.0f;
  static constexpr float PopupDelay = 1.0f;
  static constexpr float FinishDelay = 1.0f;
  static constexpr float SecondInDelay = 0.5f;
  static constexpr float SecondInSeconds = 0.5f;

  AcidNecklaceGameplayManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<AcidNecklaceButton> _realButton;
  engine::Ref<AcidNecklaceButton> _fakeButton;
  engine::Ref<SpecialChainOG> _specialChainOg;
  engine::Ref<SpecialChainOptimus> _specialChainOptimus;
  engine::Ref<ChainController> _controllerOG;
  engine::Ref<ChainController> _controllerOptimus;
  engine::Ref<AcidNecklaceCustomerBehaviour> _customer;
  engine::Ref<AcidNecklaceCustomerBehaviour> _rewardedCustomer;
  engine::Ref<ChainController> _currentController;
  engine::Ref<ChainLink> _currentChain;
  engine::Ref<AcidNecklaceCustomerBehaviour> _currentCustomer;
  int _index = 0;

  // The default customer, or the rewarded one while the game's rewarded item 1 is selected.
  void HandleRewardedObjects();
  void OnClick(Originality originality);
  void OnSpecialChainOGCompleted() { ShowButtonsLater(); }
  void OnSpecialChainOptimusCompleted() { ShowButtonsLater(); }

  void Start() override;

 private:
  void ShowButtonsLater();
  void ForBothButtons(void (AcidNecklaceButton::*operation)());
  void OpenPopupLater();
  void BringSecondNecklace();

  engine::ScopedConnections _connections;
};

}  // namespace MiniGames::AcidNecklace_Minigame::AcidNecklaceScripts
