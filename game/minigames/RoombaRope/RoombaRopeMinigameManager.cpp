/*
 * Connects one level to the framework's scoring, camera and ending. The level is built and
 * subscribed just before activation and started just after it, so its events already have
 * listeners when play begins. A button press goes down to the level, which answers synchronously
 * with a focus change, a stage and its completion. OnFinish then cuts the subscriptions and either
 * finishes the game or schedules the popup.
 */
#include "game/minigames/RoombaRope/RoombaRopeMinigameManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/RoombaRope/RoombaRopeLevelManager.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

using MiniGameSystem::Managers::VibrationManager;

void RoombaRopeMinigameManager::OnJustBeforeMiniGameActivated(int levelIndex) {
  // A failed build leaves _currentLevel null, and the later methods test for that.
  _currentLevel = Authoring::InstantiateLevel<RoombaRopeLevelManager>(_levelTemplates, levelIndex, transform(), "RoombaRope");
  if (!_currentLevel) return;
  _currentLevel->Initialize(_genericInputHandler.Get(), _endDecisionStageAnimator.Get());
  _currentLevel->OnChangeCameraFocus.Subscribe<&RoombaRopeMinigameManager::ChangeCamFocus>(this);
  _currentLevel->OnCompleted.Subscribe<&RoombaRopeMinigameManager::OnFinish>(this);
  _currentLevel->OnStageComplete.Subscribe<&RoombaRopeMinigameManager::Stage>(this);
  _subscribed = true;
}

void RoombaRopeMinigameManager::OnJustAfterMiniGameActivated() {
  if (_currentLevel) _currentLevel->StartLevel();
}

void RoombaRopeMinigameManager::OnButtonClicked(bool isFake) {
  if (_isFinishedGame) return;
  // The latch is set before the level is told, so another press cannot score or finish the run a
  // second time.
  _isFinishedGame = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  if (_endDecisionStageAnimator) _endDecisionStageAnimator->SetTrigger(isFake ? "FakeTap" : "RealTap");
  if (_currentLevel) _currentLevel->OnDecisionMade(isFake);
}

void RoombaRopeMinigameManager::Stage(bool isSuccess, bool giveScoreAlso) {
  StageCompleted(isSuccess);
  // The two flags are separate: seating all heads sends true, true and asks for 40 points; the
  // first drive sends true, false and only counts as a stage; a wrong call sends false, true and
  // gains nothing.
  if (isSuccess && giveScoreAlso) GainScore(StageScore, {});
}

void RoombaRopeMinigameManager::ChangeCamFocus(bool isCustomerOnFocus) {
  auto* focus = isCustomerOnFocus ? _camFocusOnCustomer.Get() : _camFocusOnPlatform.Get();
  if (!_camera || !focus) return;
  engine::Tween::Rotate(_camera->gameObject(), focus->eulerAngles(), FocusSeconds);
  engine::Tween::Move(_camera->gameObject(), focus->position(), FocusSeconds);
}

void RoombaRopeMinigameManager::Unsubscribe() {
  // The flag makes a repeated call harmless.
  if (!_subscribed) return;
  _subscribed = false;
  if (!_currentLevel) return;
  _currentLevel->OnChangeCameraFocus.Unsubscribe<&RoombaRopeMinigameManager::ChangeCamFocus>(this);
  _currentLevel->OnCompleted.Unsubscribe<&RoombaRopeMinigameManager::OnFinish>(this);
  _currentLevel->OnStageComplete.Unsubscribe<&RoombaRopeMinigameManager::Stage>(this);
}

void RoombaRopeMinigameManager::OnFinish(bool isSuccess) {
  Unsubscribe();
  VibrationManager::StopContinuousHaptic();
  if (_currentLevel) _currentLevel->Dispose();
  // The points for a right call were already requested through Stage, so only a loss changes the
  // score here. After the heads' 40, a wrong call asks for -80, a net of -40.
  if (isSuccess) {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    FinishMiniGame(true, FinishDelay);
    return;
  }
  GainScore(LossScore, {});
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  engine::Ref<RoombaRopeMinigameManager> self(this);
  engine::Tween::DelayedCall(gameObject(), PopupDelay, [self] {
    if (self) self->OpenRewardedPopup();
  });
}

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
