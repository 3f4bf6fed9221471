#pragma once
// One authored level: the device appears, the scanner scans every hint, the hands feel every
// hint, and the device takes the player's call, which is reported once as right or wrong.
#include "game/framework/input/GenericInputHandler.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerCustomerBehaviour.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerHandsController.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerObjectBehaviour.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerXrayController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

class ElectronicsCheckerLevelManager : public engine::Behaviour {
 public:
  static constexpr float HandsLeaveDelay = 1;

  ElectronicsCheckerLevelManager() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<ElectronicsCheckerLevelManager, bool> OnDecided;  // true: the call matches the device
  engine::OwnedEvent<ElectronicsCheckerLevelManager> OnDecisionStageReached;
  engine::Ref<ElectronicsCheckerObjectBehaviour> _objectBehaviour;
  engine::Ref<ElectronicsCheckerXrayController> _xrayController;
  engine::Ref<ElectronicsCheckerHandsController> _handsController;
  engine::Ref<ElectronicsCheckerCustomerBehaviour> _customerBehaviour;

  void Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler, engine::GameObject* rayPlane);
  void ShowObject();

 private:
  void OnXrayHintFound();
  void OnHandControllerHintFound();
  void Decided(bool thrown);
  bool Every(bool ElectronicsCheckerHiddenHintBehaviour::*flag) const;

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::ScopedConnections _xrayEvents;
  engine::ScopedConnections _handsEvents;
  engine::ScopedConnections _objectEvents;
};

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
