#include "game/minigames/FakeJewel/FakeJewel_Minigame.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeJewel/FakeJewel_Gameplay.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeJewel {

using MiniGameSystem::Managers::VibrationManager;

void FakeJewel_Minigame::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  _instance = this;
  _levelIndex = miniGameLevelIndex;
}

void FakeJewel_Minigame::OnJustAfterMiniGameActivated() {
  if (!_gameplay) {
    engine::Debug::LogError("FakeJewel content: the mini-game has no gameplay");
    return;
  }
  _gameplay->InitGameplay(_levelIndex);
  _gameplay->GameFinished.Subscribe<&FakeJewel_Minigame::FinishGame>(this);
}

void FakeJewel_Minigame::OnDestroy() {
  if (_gameplay) _gameplay->GameFinished.Unsubscribe<&FakeJewel_Minigame::FinishGame>(this);
  if (_instance.Get() == this) _instance = nullptr;
  MiniGameManager::OnDestroy();
}

void FakeJewel_Minigame::FinishGame(bool success) {
  GainScore(success ? VerdictScore : -VerdictScore, {});
  engine::Ref<FakeJewel_Minigame> self(this);
  engine::Tween::DelayedCall(gameObject(), success ? SuccessDelay : FailureDelay, [self, success] {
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

}  // namespace MiniGames::FakeJewel
