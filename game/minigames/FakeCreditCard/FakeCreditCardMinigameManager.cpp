#include "game/minigames/FakeCreditCard/FakeCreditCardMinigameManager.h"

#include <string>

#include "game/framework/extensions/Extensions.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeCreditCard/FakeCCLevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

using MiniGameSystem::Managers::VibrationManager;

void FakeCreditCardMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  Instance = this;
  if (_levels.empty()) {
    engine::Debug::LogError("FakeCreditCard content: the mini-game has no level template");
    return;
  }
  const int index = MiniGameSystem::Extensions::WrapIndex(miniGameLevelIndex, static_cast<int>(_levels.size()));
  engine::GameObject* instance = engine::Assets::Instantiate(_levels[static_cast<std::size_t>(index)], transform());
  _currentLevel = instance ? instance->GetComponent<FakeCCLevelManager>() : nullptr;
  if (!_currentLevel) {
    engine::Debug::LogError("FakeCreditCard content: level template " + std::to_string(index) + " has no level manager");
    if (instance) engine::Destroy(instance);
  }
}

void FakeCreditCardMinigameManager::OnJustAfterMiniGameActivated() {
  if (_currentLevel) _currentLevel->Init(_buttonContainer, _camAnimator.Get());
}

void FakeCreditCardMinigameManager::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

void FakeCreditCardMinigameManager::Finish(bool isWon) {
  if (isWon) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  GainScore(WrongAnswerScore, {});
  engine::Ref<FakeCreditCardMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
