#pragma once
// The end of a game decided by one call: the call's score at once, then after a delay a
// success haptic and the finish, or a failure haptic and the second-chance popup.
#include "game/framework/managers/MiniGameManager.h"
#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames {

struct CallOutcome {
  int score = 80;
  float winDelay = 1;
  float finishDelay = 0.1f;
  float popupDelay = 0.75f;
};

inline void EndAfterCall(MiniGameSystem::Managers::MiniGameManager& game, bool success, const CallOutcome& outcome,
                         const MiniGameSystem::GameData::FeedbackTypeList& feedback) {
  using MiniGameSystem::Managers::VibrationManager;
  game.GainScore(success ? outcome.score : -outcome.score, feedback);
  engine::Ref<MiniGameSystem::Managers::MiniGameManager> self(&game);
  const float finishDelay = outcome.finishDelay;
  engine::Tween::DelayedCall(game.gameObject(), success ? outcome.winDelay : outcome.popupDelay, [self, success, finishDelay] {
    if (!self) return;
    if (success) {
      VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
      self->FinishMiniGame(true, finishDelay);
    } else {
      VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
      self->OpenRewardedPopup();
    }
  });
}

}  // namespace MiniGames
