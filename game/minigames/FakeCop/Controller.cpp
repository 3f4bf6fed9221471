/*
 * Sequences one level through timed routines. Init builds the level, takes its character's items
 * and starts the routine that brings in the tool and then enables control. Finished items reach
 * OnItemChecked through Instance, and the count matching the list size starts the closing routine,
 * which ends by raising OnFinish.
 */
#include "game/minigames/FakeCop/Controller.h"

#include <string>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Log.h"

namespace MiniGames::FakeCop_Minigame::FakeCopScripts {

using MiniGameSystem::Managers::VibrationManager;

void Controller::Init(int levelIndex) {
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<Level>(_levels, levelIndex, transform(), "FakeCop");
  if (_currentLevel) {
    if (auto* character = _currentLevel->GetCharacterToCheck())
      _itemToChecks = character->ItemToChecks();
    else
      engine::Debug::LogError("FakeCop content: level " + _currentLevel->name() + " has no character to check");
  }
  // An empty entry still counts in size() but can never report itself as checked, so the count
  // would stop short of the total.
  for (std::size_t i = 0; i < _itemToChecks.size(); ++i)
    if (!_itemToChecks[i]) engine::Debug::LogError("FakeCop content: the character has an empty item entry " + std::to_string(i));
  if (_toolController) _toolController->Init();
  StartRoutine(StartGameLate());
}

void Controller::OnDestroy() {
  // Resets only its own registration, so destroying an older controller leaves a newer one in
  // place.
  if (Instance.Get() == this) Instance.Reset();
}

// Control comes on 1.5 + 0.85 = 2.35 s after Init. The tool is tested again after each wait
// because it may have been destroyed meanwhile.
engine::Routine Controller::StartGameLate() {
  co_await engine::Wait::Seconds(ToolInAfter);
  if (_toolController) _toolController->StartAnim();
  co_await engine::Wait::Seconds(InputOnAfter);
  if (_toolController) _toolController->Control_Enabled();
}

void Controller::OnItemChecked() {
  ++_itemToCheckCounter;
  // Equality starts the finish only on the last item: with two items, the first call gives 1 and
  // does nothing, the second gives 2.
  if (_itemToCheckCounter == static_cast<int>(_itemToChecks.size())) StartRoutine(FinishGameLate());
}

void Controller::OnToolSelected() { VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection); }

void Controller::OnToolReleased() { VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact); }

void Controller::FinishGame() { StartRoutine(FinishGameLate()); }

engine::Routine Controller::FinishGameLate() {
  if (_toolController) {
    _toolController->Control_Disabled();
    _toolController->FinishAnim();
  }
  if (auto* character = _currentLevel ? _currentLevel->GetCharacterToCheck() : nullptr) character->FinishAnim();
  if (_sceneAnimator) _sceneAnimator->SetTrigger("EnvironmentOutro");
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  co_await engine::Wait::Seconds(FinishWait);
  OnFinish.Raise();
}

}  // namespace MiniGames::FakeCop_Minigame::FakeCopScripts
