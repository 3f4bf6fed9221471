#include "game/minigames/TapeMeasure/Measure_Minigame.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

using MiniGameSystem::Managers::VibrationManager;

void Measure_Minigame::OnJustAfterMiniGameActivated() {
  if (!_gameplay) {
    engine::Debug::LogError("TapeMeasure content: the mini-game has no gameplay");
    return;
  }
  _gameplay->InitGameplay(_levelIndex);
  _connections.DisconnectAll();
  _connections += _gameplay->GameFinished.Subscribe<&Measure_Minigame::FinishGame>(this);
}

void Measure_Minigame::FinishGame(bool success) {
  GainScore(success ? AnswerScore : -AnswerScore, {});
  engine::Ref<Measure_Minigame> self(this);
  engine::Tween::DelayedCall(gameObject(), EndDelay, [self, success] {
    if (!self) return;
    if (success) {
      VibrationManager::Vibrate(engine::HapticTypes::Success);
      self->FinishMiniGame(true, FinishDelay);
    } else {
      VibrationManager::Vibrate(engine::HapticTypes::Failure);
      self->OpenRewardedPopup();
    }
  });
}

void Measure_Minigame::OnDestroy() {
  if (Instance == this) Instance.Reset();
  MiniGameManager::OnDestroy();
}

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
