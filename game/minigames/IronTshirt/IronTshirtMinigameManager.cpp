/*
 * Stands between the buttons, the level and the shared mini-game flow: a press goes down to the
 * level, whose events come back to Stage and OnFinish. _subscribed tells whether those events are
 * connected, from the level's creation until its end.
 */
#include "game/minigames/IronTshirt/IronTshirtMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/IronTshirt/IronTshirtLevelManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts {

using MiniGameSystem::Managers::VibrationManager;

void IronTshirtMinigameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
  _currentLevel = Authoring::InstantiateLevel<IronTshirtLevelManager>(_levelTemplates, levelIndex, transform(), "IronTshirt");
  if (!_currentLevel) return;
  // A missing camera is passed on as null; the level then skips its tilts.
  _currentLevel->Initialize(_inputHandler.Get(), _camera ? _camera->transform() : nullptr, _decisionButtons.Get());
  _currentLevel->OnComplete.Subscribe<&IronTshirtMinigameManager::OnFinish>(this);
  _currentLevel->OnStageComplete.Subscribe<&IronTshirtMinigameManager::Stage>(this);
  _subscribed = true;
}

void IronTshirtMinigameManager::ButtonClicked(bool isFake) {
  // One decision per customer: a press while none is awaited is ignored.
  if (!_currentLevel || !_currentLevel->OnDecided(isFake)) return;
  // Only an accepted press plays the tap clip. By then OnDecided has already raised the stage
  // event, so a right call has scored.
  if (_decisionButtons) _decisionButtons->SetTrigger(isFake ? "FakeTap" : "RealTap");
}

void IronTshirtMinigameManager::Stage(bool isSuccess) {
  StageCompleted(isSuccess);
  if (isSuccess) GainScore(RightCallScore, {});
}

// The flag is cleared before the level is looked at, so a repeated call returns at once even if
// the level is gone.
void IronTshirtMinigameManager::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  if (!_currentLevel) return;
  _currentLevel->OnComplete.Unsubscribe<&IronTshirtMinigameManager::OnFinish>(this);
  _currentLevel->OnStageComplete.Unsubscribe<&IronTshirtMinigameManager::Stage>(this);
}

void IronTshirtMinigameManager::OnFinish(bool isSuccess) {
  Unsubscribe();
  if (_currentLevel && _currentLevel->_ironController) _currentLevel->_ironController->Dispose();
  VibrationManager::StopContinuousHaptic();
  if (isSuccess) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  // The loss is a negative gain: one right call and then a wrong one pass 40 and -80, together
  // -40. This branch does not finish the game itself but leaves the next step to the popup.
  GainScore(LossScore, {});
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  engine::Ref<IronTshirtMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), PopupDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::IronTshirt_Minigame::IronTshirtScripts
