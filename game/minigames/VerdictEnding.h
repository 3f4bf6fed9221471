#pragma once
// The end of play the real-or-fake games share: the verdict's score (+score for a right call,
// -score for a wrong one) at once, then after the call's delay the success haptic and the
// finish, or the failure haptic and the second-chance popup.
#include "game/framework/managers/MiniGameManager.h"

namespace MiniGames {

struct VerdictEnding {
  int score = 80;
  float successDelay = 1;
  float failureDelay = 1;
  float finishDelay = 0.1f;

  void End(MiniGameSystem::Managers::MiniGameManager* game, bool success) const;
};

}  // namespace MiniGames
