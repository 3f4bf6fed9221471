/*
 * Builds a level before activation, starts it after activation, and turns the level's result into
 * score, haptics and the next step. The two hooks depend on each other through _currentLevel, so
 * they have to run in that order. A win hands its delay to FinishMiniGame, while a loss waits on a
 * tween of this object before it opens the popup.
 */
#include "game/minigames/FakeID/FakeIDMinigameManager.h"

#include "game/framework/extensions/Extensions.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeID/FakeIDLevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeID_Minigame::FakeIDScripts {

using MiniGameSystem::Managers::VibrationManager;

void FakeIDMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  // Set before the level is created, because the level reaches its game through Instance.
  Instance = this;
  if (_levels.empty()) {
    engine::Debug::LogError("FakeID content: the mini-game has no level template");
    return;
  }
  const int index = MiniGameSystem::Extensions::WrapIndex(miniGameLevelIndex, static_cast<int>(_levels.size()));
  engine::GameObject* instance = engine::Assets::Instantiate(_levels[static_cast<std::size_t>(index)], transform());
  _currentLevel = instance ? instance->GetComponent<FakeIDLevelManager>() : nullptr;
  if (!_currentLevel) {
    engine::Debug::LogError("FakeID content: level template " + std::to_string(index) + " has no level manager");
    // A template without a level manager leaves no stray object behind, and the null _currentLevel
    // makes the next hook do nothing.
    if (instance) engine::Destroy(instance);
  }
}

void FakeIDMinigameManager::OnJustAfterMiniGameActivated() {
  if (_currentLevel) _currentLevel->Init(_buttons);
}

void FakeIDMinigameManager::Finish(bool isWon) {
  if (isWon) {
    GainScore(WinScore, {});
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  GainScore(LossScore, {});
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  // The game may be destroyed during the delay, so the callback checks the reference before
  // opening the popup.
  engine::Ref<FakeIDMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

void FakeIDMinigameManager::OnDestroy() {
  // Clears only its own entry, so another game that has taken over Instance keeps it.
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::FakeID_Minigame::FakeIDScripts
