/*
 * Drives the game through the callbacks of its base class. The level is instantiated just before
 * activation and initialised just after it, when it receives the panel and the bar. Its end comes
 * back through Finish, which either finishes the mini-game or takes the score penalty and opens
 * the rewarded popup after a delay.
 */
#include "game/minigames/FakeSunglasses/FakeSunglassesMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesLevelManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

using MiniGameSystem::Managers::VibrationManager;

void FakeSunglassesMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  // Set before the level's Init, in which the light fetches its camera follower and input handler
  // through Instance.
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<FakeSunglassesLevelManager>(_levels, miniGameLevelIndex, transform(), "FakeSunglasses");
}

void FakeSunglassesMinigameManager::OnJustAfterMiniGameActivated() {
  if (_currentLevel) _currentLevel->Init(_buttonContainer, _inspectBar.Get());
  if (!_inputHandler) return;
  _inputHandler->OnFirstTouch.Subscribe<&FakeSunglassesMinigameManager::StopTutorial>(this);
  // The delayed action checks this reference, since the game can be gone before the half second is
  // over.
  engine::Ref<FakeSunglassesMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), FirstTouchArmDelay, [self] {
    if (self && self->_inputHandler) self->_inputHandler->RegisterFirstTouch();
  });
}

void FakeSunglassesMinigameManager::OnJustBeforeMiniGameDeActivated() {
  if (_inputHandler) _inputHandler->OnFirstTouch.Unsubscribe<&FakeSunglassesMinigameManager::StopTutorial>(this);
}

void FakeSunglassesMinigameManager::OnDestroy() {
  // Clears the entry only if it is this game's own, so another game that has already put itself
  // here keeps its place.
  if (Instance.Get() == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

void FakeSunglassesMinigameManager::StopTutorial(const PointerData&) {
  if (_handTutorial) _handTutorial->SetActive(false);
}

void FakeSunglassesMinigameManager::Finish(bool isWon) {
  if (isWon) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  GainScore(WrongAnswerScore, {});
  engine::Ref<FakeSunglassesMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
