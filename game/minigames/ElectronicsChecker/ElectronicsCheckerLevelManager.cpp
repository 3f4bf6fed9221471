/*
 * Leads one level through its stages: the device opens, the scanner enters, the hands replace it,
 * and the device then accepts a decision. Each stage begins in the completion callback of the one
 * before, so their movements do not overlap. Each group of events has its own connection set,
 * dropped when its stage is done, which keeps a stage from finishing twice.
 */
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerLevelManager.h"

#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/ElectronicsChecker/ElectronicsCheckerHiddenHintBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts {

using MiniGameSystem::Managers::VibrationManager;

void ElectronicsCheckerLevelManager::Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler, engine::GameObject* rayPlane) {
  _inputHandler = inputHandler;
  // The customer is not required here. When a required part is missing nothing is connected, so
  // the level never advances.
  if (!_objectBehaviour || !_xrayController || !_handsController) {
    engine::Debug::LogError("ElectronicsChecker content: the level lacks its device, scanner or hands");
    return;
  }
  _objectBehaviour->PreInit();
  _objectBehaviour->Initialize(inputHandler);
  _xrayController->Initialize(inputHandler, rayPlane);
  _handsController->Initialize(inputHandler);
  // Connections are added without dropping earlier ones, so call this once per level.
  _xrayEvents += _xrayController->OnHintFound.Subscribe<&ElectronicsCheckerLevelManager::OnXrayHintFound>(this);
  _handsEvents += _handsController->OnHintFound.Subscribe<&ElectronicsCheckerLevelManager::OnHandControllerHintFound>(this);
  _objectEvents += _objectBehaviour->OnDecide.Subscribe<&ElectronicsCheckerLevelManager::Decided>(this);
}

void ElectronicsCheckerLevelManager::ShowObject() {
  if (!_objectBehaviour || !_xrayController) return;
  engine::Ref<ElectronicsCheckerXrayController> scanner = _xrayController;
  _objectBehaviour->OpenObject([scanner] {
    if (scanner) scanner->EnterScene();
  });
}

// Takes a pointer to the flag to test, so both search stages share it. A missing hint counts as
// not done and holds the stage back; an empty list counts as done.
bool ElectronicsCheckerLevelManager::Every(bool ElectronicsCheckerHiddenHintBehaviour::*flag) const {
  for (const auto& hint : _objectBehaviour->HintBehaviours)
    if (!hint || !((*hint).*flag)) return false;
  return true;
}

void ElectronicsCheckerLevelManager::OnXrayHintFound() {
  if (!Every(&ElectronicsCheckerHiddenHintBehaviour::IsXrayed)) return;
  // Disconnected before the scanner leaves, so a further report cannot send the hands in again.
  _xrayEvents.DisconnectAll();
  VibrationManager::StopContinuousHaptic();
  engine::Ref<ElectronicsCheckerHandsController> hands = _handsController;
  _xrayController->ExitScene([hands] {
    if (hands) hands->EnterScene();
  });
}

void ElectronicsCheckerLevelManager::OnHandControllerHintFound() {
  // Runs for each hint felt, not just the last one.
  _objectBehaviour->CloseLights();
  if (!Every(&ElectronicsCheckerHiddenHintBehaviour::IsFound)) return;
  _handsEvents.DisconnectAll();
  VibrationManager::StopContinuousHaptic();
  engine::Ref<ElectronicsCheckerLevelManager> self(this);
  // A free-standing delay: owned by the mini-game's root.
  auto* game = GetComponentInParent<MiniGameSystem::Managers::MiniGameManager>(true);
  // Owned by the game's root, so cancelling tweens on the level's or the hands' object does not
  // drop the delay; the level itself is the fallback owner.
  engine::Tween::DelayedCall(game ? game->gameObject() : gameObject(), HandsLeaveDelay, [self] {
    if (!self || !self->_handsController) return;
    engine::Ref<ElectronicsCheckerObjectBehaviour> device = self->_objectBehaviour;
    self->_handsController->ExitScene([device] {
      // The device takes input only once the hands have gone, whereas the stage event below is
      // raised right after their exit is started.
      if (device) device->ActivateInput();
    });
    self->OnDecisionStageReached.Raise();
  });
}

void ElectronicsCheckerLevelManager::Decided(bool thrown) {
  // Disconnecting first makes the first decision final.
  _objectEvents.DisconnectAll();
  // Taking the device pleases the customer even if it is fake; the sad reaction to a throw comes
  // from the collision instead.
  if (!thrown && _customerBehaviour) _customerBehaviour->PlayAnim(AnimStates::Happy);
  // Throwing a fake (true == true) and taking a genuine device (false == false) are right; the two
  // mixed cases are wrong.
  OnDecided.Raise(thrown == _objectBehaviour->IsFake);
}

}  // namespace MiniGames::ElectronicsChecker_Minigame::ElectronicsCheckerScripts
