#pragma once
// The end of play the verdict games share: the verdict's score (+score for a right call,
// -score for a wrong one) at once, then after the call's delay the success haptic and the
// finish, or the failure haptic and the second-chance popup. The score goes with no feedback
// unless the game's own gain feedback is asked for; a game that cannot fail ignores a wrong
// call.
#include "game/framework/managers/MiniGameManager.h"

namespace MiniGames {

struct VerdictEnding {
  int score = 80;
  float successDelay = 1;
  float failureDelay = 1;
  float finishDelay = 0.1f;
  bool withGameFeedback = false;
  bool canFail = true;

  void End(MiniGameSystem::Managers::MiniGameManager* game, bool success) const;
};

}  // namespace MiniGames
