#include "game/minigames/FakeWatch/FakeWatch_Minigame.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeWatch/FakeWatch_Gameplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeWatch {

using MiniGameSystem::Managers::VibrationManager;

void FakeWatch_Minigame::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  _instance = this;
  _levelIndex = miniGameLevelIndex;
}

void FakeWatch_Minigame::OnJustAfterMiniGameActivated() {
  if (!_gameplay) {
    engine::Debug::LogError("FakeWatch content: the mini-game has no gameplay");
    return;
  }
  _gameplay->InitGameplay(_levelIndex);
  _gameplay->GameFinished.Subscribe<&FakeWatch_Minigame::FinishGame>(this);
}

void FakeWatch_Minigame::OnDestroy() {
  if (_gameplay) _gameplay->GameFinished.Unsubscribe<&FakeWatch_Minigame::FinishGame>(this);
  if (_instance.Get() == this) _instance = nullptr;
  MiniGameManager::OnDestroy();
}

void FakeWatch_Minigame::FinishGame(bool success) {
  GainScore(success ? VerdictScore : -VerdictScore, {});
  engine::Ref<FakeWatch_Minigame> self(this);
  engine::Tween::DelayedCall(gameObject(), VerdictDelay, [self, success] {
    if (!self) return;
    if (success) {
      VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
      self->FinishMiniGame(true, FinishDelay);
    } else {
      VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
      self->OpenRewardedPopup();
    }
  });
}

}  // namespace MiniGames::FakeWatch
