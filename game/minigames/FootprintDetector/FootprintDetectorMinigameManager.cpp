/*
 * Takes one round from building the level to settling its score. The level is created and wired
 * before activation, the template's animations then call in to show the rock and later to arm the
 * verdict, and the level answers through two events. Stage results are scored as they come; the
 * verdict leads to the finish or to the second-chance popup.
 */
#include "game/minigames/FootprintDetector/FootprintDetectorMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FootprintDetector/FootprintDetectorLevelManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

using MiniGameSystem::Managers::VibrationManager;

void FootprintDetectorMinigameManager::OnJustBeforeMiniGameActivated(int miniGameLevelIndex) {
  _currentLevel =
      Authoring::InstantiateLevel<FootprintDetectorLevelManager>(_levelTemplates, miniGameLevelIndex, transform(), "FootprintDetector");
  // With no level the two animation entry points below find the same empty reference and do
  // nothing.
  if (!_currentLevel) return;
  _currentLevel->Initialize(_inputHandler.Get(), _decisionStageParent.Get(), _camAnimator.Get());
  _currentLevel->OnCompleted.Subscribe<&FootprintDetectorMinigameManager::OnLevelCompleted>(this);
  _currentLevel->OnStageCompleted.Subscribe<&FootprintDetectorMinigameManager::OnLevelStageCompleted>(this);
}

void FootprintDetectorMinigameManager::StartLevel() {
  if (_currentLevel) _currentLevel->ShowObject();
}

void FootprintDetectorMinigameManager::ActivateDecisionInput() {
  if (_currentLevel) _currentLevel->ActivateDecisionInput();
}

void FootprintDetectorMinigameManager::OnLevelStageCompleted(bool success) {
  if (success) GainScore(StageScore, {});
  StageCompleted(success);
}

void FootprintDetectorMinigameManager::OnLevelCompleted(bool success) {
  // Dropped before anything is scored, so a repeated verdict could not charge or finish twice.
  if (_currentLevel) _currentLevel->OnCompleted.Unsubscribe<&FootprintDetectorMinigameManager::OnLevelCompleted>(this);
  VibrationManager::StopContinuousHaptic();
  if (success) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  // The amount is negative: two stages at 40 make 80, and -80 takes exactly that back.
  GainScore(WrongVerdictScore, {});
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  // The popup comes 1.2 s later, so the callback tests this reference in case the manager has gone
  // by then.
  engine::Ref<FootprintDetectorMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), SecondChanceDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
