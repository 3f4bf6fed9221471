/*
 * Runs the goods of a level one after another. Init builds the level and chooses the models;
 * StartGame takes the first good, and each fully checked good leads to the next through
 * OnControlPointCheckFinished. Once the list is used up, a routine switches off the tool, triggers
 * the ending and, after a wait, raises OnFinish.
 */
#include "game/minigames/MeltingGoods/Controller.h"

#include <string>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

using MiniGameSystem::Managers::VibrationManager;

void Controller::Init(int levelIndex) {
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<Level>(_levels, levelIndex, transform(), "MeltingGoods");
  const bool rewarded = MiniGameSystem::GameData::GameDataManager::GetSelectedRewardedItem(
                            MiniGameSystem::GameData::MiniGameTypes::MeltingGoods) == RewardedItem;
  for (const auto& model : _normalModels)
    if (model) model->SetActive(!rewarded);
  if (_rewardedModel) _rewardedModel->SetActive(rewarded);
  if (_toolController) _toolController->SetInputHandler(_inputHandler.Get());
}

void Controller::OnDestroy() {
  // Instance may already point to a newer controller, which must stay registered.
  if (Instance.Get() == this) Instance = nullptr;
}

void Controller::StartGame() { GetNextObjectToControl(); }

void Controller::GetNextObjectToControl() {
  // Raised before use, so the counter is the index of the good in play; with 2 goods, reaching 2
  // ends the game. A missing level counts as 0 goods and ends it too.
  ++_objectToControlCounter;
  const int count = _currentLevel ? static_cast<int>(_currentLevel->_objectToControls.size()) : 0;
  if (_objectToControlCounter >= count) {
    StartRoutine(FinishRoutine());
    return;
  }
  _currentObjectToControl = _currentLevel->_objectToControls[static_cast<std::size_t>(_objectToControlCounter)];
  if (!_currentObjectToControl) {
    engine::Debug::LogError("MeltingGoods content: level " + _currentLevel->name() + " has an empty good " +
                            std::to_string(_objectToControlCounter));
    // The counter has already moved on, so this call skips the empty entry, and the count test
    // above ends the recursion.
    GetNextObjectToControl();
    return;
  }
  _currentObjectToControl->Init();
  _currentObjectToControl->Show();
  engine::Ref<Controller> self(this);
  // The good is captured on its own, since _currentObjectToControl may point to another one when
  // the delay ends.
  engine::Ref<ObjectToControl> good(_currentObjectToControl);
  engine::Tween::DelayedCall(gameObject(), ToolDelay, [self, good] {
    if (!self) return;
    if (self->_toolController) self->_toolController->Control_Enabled();
    if (good) good->ShowGuideCircle();
  });
}

void Controller::OnControlPointCheckFinished() {
  if (!_currentObjectToControl) return;
  ++_currentObjectToControl->_checkedControlPointsCounter;
  if (_currentObjectToControl->IsAllControlPointsChecked()) GetNextObjectToControl();
}

void Controller::FinishGame() { StartRoutine(FinishRoutine()); }

engine::Routine Controller::FinishRoutine() {
  if (_toolController) _toolController->Control_Disabled();
  if (_startFinishAnimator) _startFinishAnimator->SetTrigger("Finish");
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  // Gives the finish animation time to play before the listeners of OnFinish are told.
  co_await engine::Wait::Seconds(FinishSeconds);
  OnFinish.Raise();
}

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
