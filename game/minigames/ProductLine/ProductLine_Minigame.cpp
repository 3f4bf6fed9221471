#include "game/minigames/ProductLine/ProductLine_Minigame.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::ProductLine {

using MiniGameSystem::Managers::VibrationManager;

void ProductLine_Minigame::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  Instance = this;
  _levelIndex = miniGameLevelIndex;
}

void ProductLine_Minigame::OnJustAfterMiniGameActivated() {
  if (!_gameplay) return;
  _gameplay->InitGameplay(_levelIndex);
  _connections += _gameplay->GameFinished.Subscribe<&ProductLine_Minigame::FinishGame>(this);
}

void ProductLine_Minigame::OnDestroy() {
  if (Instance.Get() == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

void ProductLine_Minigame::FinishGame(bool success) {
  if (!success) return;
  GainScore(WinScore, {});
  engine::Ref<ProductLine_Minigame> self(this);
  engine::Tween::DelayedCall(gameObject(), FinishCallDelay, [self] {
    if (!self) return;
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    self->FinishMiniGame(true, FinishDelay);
  });
}

}  // namespace MiniGames::ProductLine
