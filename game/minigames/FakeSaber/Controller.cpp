/*
 * Runs one packing game from level creation to the finish event. Init prepares places and objects
 * and starts the timed arming; after that, select, release and place calls keep the list of held
 * objects in step with the lit places. When a placement completes the last place, the outros play
 * and OnFinish is raised after a wait.
 */
#include "game/minigames/FakeSaber/Controller.h"

#include <algorithm>
#include <functional>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeSaber/ObjectDrag.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

using MiniGameSystem::Managers::VibrationManager;

void Controller::Init(int levelIndex) {
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<Level>(_levels, levelIndex, transform(), "FakeSaber");
  const bool rewarded = MiniGameSystem::GameData::GameDataManager::GetSelectedRewardedItem(
                            MiniGameSystem::GameData::MiniGameTypes::FakeSaber) == RewardedItem;
  // The choice of woman comes before the level check, so it holds even when no level was made.
  if (_womanAnimator) _womanAnimator->gameObject()->SetActive(!rewarded);
  if (_rewardedWomanAnimator) _rewardedWomanAnimator->gameObject()->SetActive(rewarded);
  _currentWomanAnimator = rewarded ? _rewardedWomanAnimator : _womanAnimator;
  _selectedPlacableObjects.clear();
  if (!_currentLevel) return;
  for (const auto& place : _currentLevel->ObjectPlaces())
    if (place) place->Init();
  for (const auto& object : _currentLevel->PlacableObjects())
    if (object) object->Init();
  // The places are initialised before the places controller receives them.
  if (_objectPlacesController) _objectPlacesController->Init(_currentLevel->ObjectPlaces());
  StartRoutine(ArmRoutine());
}

void Controller::OnDestroy() {
  // Another controller may have taken Instance since, and its entry must stay.
  if (Instance.Get() == this) Instance = nullptr;
}

engine::Routine Controller::ArmRoutine() {
  co_await engine::Wait::Seconds(ArmDelay);
  // The level can go away during the wait, so it is checked again.
  if (!_currentLevel) co_return;
  for (const auto& object : _currentLevel->PlacableObjects())
    if (object) object->ActivateInteract();
}

void Controller::ActivateObjectOnStartAnimEndEvent() {
  if (_currentLevel && _currentLevel->ObjectModelParent()) _currentLevel->ObjectModelParent()->SetActive(true);
}

void Controller::DeActivateObjectOnFinishAnimStartEvent() {
  if (_currentLevel && _currentLevel->ObjectModelParent()) _currentLevel->ObjectModelParent()->SetActive(false);
}

// Hiding works by shape, not by object, so it also darkens places that another held object still
// needs. If two Short objects are held and one is let go, the Short places go dark and are lit
// again here for the other.
void Controller::LightHeldTypes() {
  if (!_objectPlacesController) return;
  for (const auto& held : _selectedPlacableObjects) {
    if (!held) continue;
    _objectPlacesController->ShowRemainGhosts(held->TypeOfObject());
    _objectPlacesController->ActivateRemainTriggers(held->TypeOfObject());
  }
}

void Controller::Forget(PlacableObject* object) {
  // Removes every entry for the object, so one selected twice leaves nothing behind.
  std::erase_if(_selectedPlacableObjects, [object](const auto& o) { return o.Get() == object; });
}

void Controller::OnObjectSelected(PlacableObject* object) {
  _selectedPlacableObjects.emplace_back(object);
  if (!_objectPlacesController) return;
  _objectPlacesController->ShowRemainGhosts(object->TypeOfObject());
  _objectPlacesController->ActivateRemainTriggers(object->TypeOfObject());
}

void Controller::OnObjectReleased(PlacableObject* object) {
  // Must come before LightHeldTypes, or the released object would light its own shape again.
  Forget(object);
  if (_objectPlacesController) {
    _objectPlacesController->HideRemainGhosts(object->TypeOfObject());
    _objectPlacesController->DeActivateRemainTriggers(object->TypeOfObject());
  }
  LightHeldTypes();
}

// The order matters: the object leaves the held list and the place leaves the remaining ones
// before the relighting and the completion check, so both work from the new state.
void Controller::OnObjectPlaced(PlacableObject* object, ObjectPlace* place) {
  Forget(object);
  place->PlaceObjectOnThis();
  if (_objectPlacesController) {
    _objectPlacesController->HideRemainGhosts(object->TypeOfObject());
    _objectPlacesController->RemovePlaceFromRemainPlaces(place);
  }
  LightHeldTypes();
  if (_objectPlacesController && _objectPlacesController->IsAllPlaceCompleted()) FinishGame();
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
}

void Controller::FinishGame() {
  // Lets the finish routine start only once, however often completion is reported.
  if (_gameFinished) return;
  _gameFinished = true;
  StartRoutine(FinishRoutine());
}

// The outros are triggered together and missing animators are skipped; the wait is fixed and does
// not depend on the clips' lengths.
engine::Routine Controller::FinishRoutine() {
  if (_manAnimator) _manAnimator->SetTrigger("ManOutro");
  if (_boxAnimator) _boxAnimator->SetTrigger("BoxOutro");
  if (_cameraAnimator) _cameraAnimator->SetTrigger("CameraOutro");
  if (_currentWomanAnimator) _currentWomanAnimator->SetTrigger("WomanOutro");
  co_await engine::Wait::Seconds(FinishWait);
  OnFinish.Raise();
}

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
