/*
 * Scores a verdict at once and schedules what follows it on the game's own object, doing nothing
 * without a game or for a wrong call in a game that cannot fail.
 */
#include "game/minigames/VerdictEnding.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames {

using MiniGameSystem::Managers::VibrationManager;

void VerdictEnding::End(MiniGameSystem::Managers::MiniGameManager* game, bool success) const {
  if (!game || (!success && !canFail)) return;
  game->GainScore(success ? score : -score, withGameFeedback ? game->GainScoreFeedbackTypes() : MiniGameSystem::GameData::FeedbackTypeList{});
  engine::Ref<MiniGameSystem::Managers::MiniGameManager> live(game);
  // Copied so that the delayed call does not reach back into this struct, which need not outlive
  // the wait.
  const float finish = finishDelay;
  engine::Tween::DelayedCall(game->gameObject(), success ? successDelay : failureDelay, [live, success, finish] {
    if (!live) return;
    if (success) {
      VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
      live->FinishMiniGame(true, finish);
    } else {
      VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
      live->OpenRewardedPopup();
    }
  });
}

}  // namespace MiniGames
