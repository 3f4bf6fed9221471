/*
 * Activation runs in two steps: the first hook publishes the live game and instantiates the level,
 * the second hands that level its buttons and camera animation, so they must run in this order.
 * Finish ends a round, directly on a win, or by a score loss and a delayed popup.
 */
#include "game/minigames/FakeCreditCard/FakeCreditCardMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeCreditCard/FakeCCLevelManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts {

using MiniGameSystem::Managers::VibrationManager;

void FakeCreditCardMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  Instance = this;
  _currentLevel = Authoring::InstantiateLevel<FakeCCLevelManager>(_levels, miniGameLevelIndex, transform(), "FakeCreditCard");
}

void FakeCreditCardMinigameManager::OnJustAfterMiniGameActivated() {
  if (_currentLevel) _currentLevel->Init(_buttonContainer, _camAnimator.Get());
}

void FakeCreditCardMinigameManager::OnDestroy() {
  // Cleared only while it still points here, so a newer game that has taken Instance keeps it.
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
  // The game may be destroyed during the delay, so the callback tests its Ref first.
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::FakeCreditCard_Minigame::FakeCreditCardScripts
