/*
 * Runs one level as a chain of events in which each step arms the next: customer animation, robot
 * placed, tap, swipe, first drive, decision. Input handlers are subscribed only for the step that
 * needs them and remove themselves when it is done. The robot's stage and focus events are passed
 * on unchanged to whoever listens to the level. Initialize must run before StartLevel, because the
 * robot built later receives the input handler stored there.
 */
#include "game/minigames/RoombaRope/RoombaRopeLevelManager.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {

void Trigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
  if (animator) animator->SetTrigger(trigger);
}

}  // namespace

void RoombaRopeLevelManager::Initialize(MiniGameSystem::Input::GenericInputHandler* handler, engine::Animator* endDecisionAnimator) {
  _genericInputHandler = handler;
  _endDecisionAnimator = endDecisionAnimator;
  for (const auto& dirt : _dirtBehaviours)
    if (dirt) dirt->Initialize();
}

void RoombaRopeLevelManager::StartLevel() {
  if (!_customerBehaviour) {
    engine::Debug::LogError("RoombaRope content: the level has no customer");
    return;
  }
  engine::Ref<RoombaRopeLevelManager> self(this);
  // The callback is set before the animation starts, so a placement during that animation is not
  // missed.
  _customerBehaviour->_onObjectPlaced = [self] {
    if (self) self->OnRobotPlaced();
  };
  _customerBehaviour->PlayAnim(AnimType::Enter);
}

void RoombaRopeLevelManager::OnRobotPlaced() {
  // A second placement call must not build a second robot or subscribe the handlers twice.
  if (_robotController) return;
  engine::GameObject* robot = engine::Assets::Instantiate(_robotControllerTemplate, transform());
  _robotController = robot ? robot->GetComponent<RoombaRopeRobotController>() : nullptr;
  if (!_robotController) {
    engine::Debug::LogError("RoombaRope content: the robot template has no robot");
    if (robot) engine::Destroy(robot);
    return;
  }
  _robotController->Initialize(_genericInputHandler.Get());
  VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
  Trigger(_clickTutorial, "Enter");
  _robotController->OnChangeFocus.Subscribe<&RoombaRopeLevelManager::ChangeCamFocus>(this);
  _robotController->FirstDragged.Subscribe<&RoombaRopeLevelManager::ButtonCountdownStart>(this);
  _robotController->OnStageComplete.Subscribe<&RoombaRopeLevelManager::StageComplete>(this);
  // The robot subscribed its own OnSelect in Initialize, but it ignores input until it is enabled,
  // so this tap reaches only the tutorial step.
  if (_genericInputHandler) _genericInputHandler->OnSelect.Subscribe<&RoombaRopeLevelManager::TapToStart>(this);
}

void RoombaRopeLevelManager::TapToStart(const PointerData&) {
  if (_genericInputHandler) _genericInputHandler->OnSelect.Unsubscribe<&RoombaRopeLevelManager::TapToStart>(this);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  Trigger(_clickTutorial, "Exit");
  if (!_robotController) return;
  engine::Ref<RoombaRopeLevelManager> self(this);
  _robotController->MoveToInspect([self] {
    if (!self) return;
    Trigger(self->_dragUpTutorial, "Enter");
    // Swipes are listened for only once the robot has reached the inspection place; an earlier one
    // does not open the cover.
    if (self->_genericInputHandler) self->_genericInputHandler->OnDrag.Subscribe<&RoombaRopeLevelManager::RemovingCover>(self.Get());
  });
}

void RoombaRopeLevelManager::RemovingCover(const PointerData& pointer) {
  // The test is on the movement of a single drag event, not on the whole swipe: an event of 9
  // pixels is ignored, one of 10 opens the cover, and slow events do not add up.
  if (pointer.delta.y < CoverSwipePixels) return;
  if (_genericInputHandler) _genericInputHandler->OnDrag.Unsubscribe<&RoombaRopeLevelManager::RemovingCover>(this);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  Trigger(_dragUpTutorial, "Exit");
  if (_robotController) _robotController->RemoveCover(nullptr);
}

void RoombaRopeLevelManager::ButtonCountdownStart() {
  if (_robotController) _robotController->FirstDragged.Unsubscribe<&RoombaRopeLevelManager::ButtonCountdownStart>(this);
  engine::Ref<engine::Animator> buttons(_endDecisionAnimator.Get());
  engine::Tween::DelayedCall(gameObject(), ButtonsDelay, [buttons] {
    if (buttons) buttons->SetTrigger("Enter");
  });
}

void RoombaRopeLevelManager::OnDecisionMade(bool isFake) {
  // Driving stops before anything is reported. The stage is raised before OnCompleted because the
  // listener of OnCompleted drops its subscriptions to this level.
  if (_robotController) _robotController->Dispose(nullptr);
  OnChangeCameraFocus.Raise(true);
  const bool success = _robotController && isFake == _robotController->IsFake;
  OnStageComplete.Raise(success, true);
  if (_customerBehaviour) {
    // The call picks the mood and its correctness the variant: calling a real robot fake gives
    // isFake true and success false, so Sad_False plays.
    const AnimType reaction = isFake ? (success ? AnimType::Sad_True : AnimType::Sad_False) : (success ? AnimType::Happy_True : AnimType::Happy_False);
    _customerBehaviour->PlayAnim(reaction);
  }
  OnCompleted.Raise(success);
}

void RoombaRopeLevelManager::Dispose() {
  // FirstDragged is not in this list because ButtonCountdownStart removes that subscription
  // itself.
  if (!_robotController) return;
  _robotController->OnChangeFocus.Unsubscribe<&RoombaRopeLevelManager::ChangeCamFocus>(this);
  _robotController->OnStageComplete.Unsubscribe<&RoombaRopeLevelManager::StageComplete>(this);
}

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
