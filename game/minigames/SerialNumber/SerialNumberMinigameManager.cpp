/*
 * Connects the mini-game framework to a single level: it builds and wires the level before
 * activation, starts it on ShowObject and turns its result into score, haptics and the next
 * screen. If no level could be built, ShowObject does nothing.
 */
#include "game/minigames/SerialNumber/SerialNumberMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/SerialNumber/SerialNumberLevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts {

using MiniGameSystem::Managers::VibrationManager;

void SerialNumberMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  _levelIndex = miniGameLevelIndex;
  _currentLevel = Authoring::InstantiateLevel<SerialNumberLevelManager>(_levelTemplates, miniGameLevelIndex, transform(), "SerialNumber");
  if (!_currentLevel) return;
  _currentLevel->Initialize(_inputHandler.Get(), _endStage.Get(), _cameraAnimator.Get(), _tutorialAnimator.Get());
  _completeConnection = _currentLevel->OnLevelComplete.Subscribe<&SerialNumberMinigameManager::OnFinish>(this);
}

void SerialNumberMinigameManager::ShowObject() {
  if (_currentLevel) _currentLevel->StartLevel();
}

void SerialNumberMinigameManager::OnFinish(bool success) {
  // Only the first result counts; dropping the connection keeps a second one from finishing the
  // game or taking the score twice.
  _completeConnection.Disconnect();
  if (success) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  // The 80 points go at once, while the popup waits a second; its callback checks that the manager
  // still exists.
  GainScore(WrongScore, {});
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  engine::Ref<SerialNumberMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::SerialNumber_Minigame::SerialNumberScripts
