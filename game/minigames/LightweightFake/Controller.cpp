/*
 * Runs the round from the intro to the outro. The box animation opens the suitcase, and a routine
 * then brings in items, tool and control one after another. Each item reported as collected is
 * detached from the magnet, dropped and counted, and the last one starts the finish routine. Init
 * must come first, since the level it builds supplies the item count.
 */
#include "game/minigames/LightweightFake/Controller.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

using MiniGameSystem::Managers::VibrationManager;

void Controller::Init(int levelIndex) {
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<Level>(_levels, levelIndex, transform(), "LightweightFake");
  if (_toolController) _toolController->Init(_genericInputHandler.Get());
}

void Controller::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void Controller::AnimEvent_OpenSuitcase() {
  if (_suitcaseObject) _suitcaseObject->SetActive(true);
  StartRoutine(OpenSuitcaseRoutine());
}

engine::Routine Controller::OpenSuitcaseRoutine() {
  co_await engine::Wait::Seconds(ObjectsDelay);
  if (_currentLevel && _currentLevel->ObjectsParent()) _currentLevel->ObjectsParent()->SetActive(true);
  co_await engine::Wait::Seconds(ToolDelay);
  if (_toolController) _toolController->Model_Show();
  co_await engine::Wait::Seconds(ControlDelay);
  if (_toolController) _toolController->Control_Enabled();
}

void Controller::OnCollectibleMagnified() { VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact); }

void Controller::OnCollectibleCollected(CollectibleObject* item) {
  if (!item) return;
  ++_collectedCounter;
  // The flight must stop before the fall, or its per-frame pull toward the slot would fight the
  // tween.
  item->GetToMagnet_DeActivate();
  GetCollectibleToGround(item);
  const int count = _currentLevel ? static_cast<int>(_currentLevel->CollectibleObjectList().size()) : 0;
  // With five items, drops one to four vibrate and the fifth finishes; without a level the count
  // is 0 and the first drop finishes.
  if (_collectedCounter < count)
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  else
    FinishGame();
}

void Controller::GetCollectibleToGround(CollectibleObject* item) {
  engine::Tween::MoveY(item->gameObject(), GroundHeight, GroundSeconds).SetEase(engine::Ease::Linear);
  engine::Ref<CollectibleObject> dropped(item);
  engine::Tween::DelayedCall(item->gameObject(), PhysicsOnDelay, [dropped] {
    if (dropped) dropped->Physics_Activate();
  });
  engine::Ref<Controller> self(this);
  engine::Tween::DelayedCall(item->gameObject(), PhysicsOffDelay, [self, dropped] {
    if (!dropped) return;
    dropped->Physics_DeActivate();
    // A controller that is gone skips only the re-parenting; the item is frozen either way.
    if (self && self->_collectedCollectibleParent) dropped->transform()->SetParent(self->_collectedCollectibleParent.Get());
  });
}

void Controller::FinishGame() {
  if (_gameFinished) return;
  _gameFinished = true;
  StartRoutine(FinishRoutine());
}

engine::Routine Controller::FinishRoutine() {
  if (_toolController) {
    _toolController->Control_Disabled();
    _toolController->Model_Hide();
  }
  co_await engine::Wait::Seconds(OutroCameraDelay);
  if (_cameraAnimator) _cameraAnimator->SetTrigger("CameraOutro");
  co_await engine::Wait::Seconds(OutroBoxDelay);
  if (_boxAnimator) _boxAnimator->SetTrigger("BoxOutro");
  if (_characterAnimator) _characterAnimator->SetTrigger("Fall");
  // The last drop gives no haptic of its own; its success pulse comes here with the box outro.
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  co_await engine::Wait::Seconds(OutroFinishDelay);
  OnFinish.Raise();
}

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
