#include "game/minigames/FakeSunglasses/FakeSunglassesMinigameManager.h"

#include <string>

#include "game/framework/extensions/Extensions.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeSunglasses/FakeSunglassesLevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

using MiniGameSystem::Managers::VibrationManager;

void FakeSunglassesMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  Instance = this;
  if (_levels.empty()) {
    engine::Debug::LogError("FakeSunglasses content: the mini-game has no level template");
    return;
  }
  const int index = MiniGameSystem::Extensions::WrapIndex(miniGameLevelIndex, static_cast<int>(_levels.size()));
  engine::GameObject* instance = engine::Assets::Instantiate(_levels[static_cast<std::size_t>(index)], transform());
  _currentLevel = instance ? instance->GetComponent<FakeSunglassesLevelManager>() : nullptr;
  if (!_currentLevel) {
    engine::Debug::LogError("FakeSunglasses content: level template " + std::to_string(index) + " has no level manager");
    if (instance) engine::Destroy(instance);
  }
}

void FakeSunglassesMinigameManager::OnJustAfterMiniGameActivated() {
  if (_currentLevel) _currentLevel->Init(_buttonContainer, _inspectBar.Get());
  if (!_inputHandler) return;
  _inputHandler->OnFirstTouch.Subscribe<&FakeSunglassesMinigameManager::StopTutorial>(this);
  engine::Ref<FakeSunglassesMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), FirstTouchArmDelay, [self] {
    if (self && self->_inputHandler) self->_inputHandler->RegisterFirstTouch();
  });
}

void FakeSunglassesMinigameManager::OnJustBeforeMiniGameDeActivated() {
  if (_inputHandler) _inputHandler->OnFirstTouch.Unsubscribe<&FakeSunglassesMinigameManager::StopTutorial>(this);
}

void FakeSunglassesMinigameManager::OnDestroy() {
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
