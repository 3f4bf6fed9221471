/*
 * Leads one level through its stages by listening to the rock: the drill works first, the brush
 * replaces it when stage 1 completes, and the decision follows stage 2. Initialize has to run
 * before ShowObject, as it prepares the rock and tools and makes the subscriptions that move the
 * level on. Each handler unsubscribes itself, so a stage or decision is handled once.
 * OnStageCompleted reports the two work stages, and OnCompleted carries the verdict.
 */
#include "game/minigames/FootprintDetector/FootprintDetectorLevelManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts {

void FootprintDetectorLevelManager::Initialize(GenericInputHandler* inputHandler, engine::Animator* decisionAnimator,
                                               engine::Animator* camAnimator) {
  _inputHandler = inputHandler;
  _decisionStageAnimator = decisionAnimator;
  _camAnimator = camAnimator;
  // Stops before any subscription, so an incomplete level reports no stages and no result.
  if (!_objectBehaviour || !_brushController || !_drillerController) {
    engine::Debug::LogError("FootprintDetector content: level " + name() + " lacks its rock or a tool");
    return;
  }
  _objectBehaviour->PreInit();
  _brushController->Initialize(inputHandler, _objectBehaviour.Get());
  _drillerController->Initialize(inputHandler);
  _objectBehaviour->OnStage1Completed.Subscribe<&FootprintDetectorLevelManager::OnStage1Complete>(this);
  _objectBehaviour->OnStage2Completed.Subscribe<&FootprintDetectorLevelManager::OnStage2Complete>(this);
  _objectBehaviour->OnDecide.Subscribe<&FootprintDetectorLevelManager::OnDecisionMade>(this);
}

void FootprintDetectorLevelManager::ShowObject() {
  if (!_objectBehaviour) return;
  engine::Ref<FootprintDetectorLevelManager> self(this);
  // The drill enters from the callback, once the rock has reported that it is open, while the
  // photo frame is hidden straight away.
  _objectBehaviour->OpenObject([self] {
    if (self && self->_drillerController) self->_drillerController->EnterScene();
  });
  if (_customerBehaviour) _customerBehaviour->HideFrame();
}

void FootprintDetectorLevelManager::OnStage1Complete() {
  OnStageCompleted.Raise(true);
  if (_objectBehaviour) _objectBehaviour->OnStage1Completed.Unsubscribe<&FootprintDetectorLevelManager::OnStage1Complete>(this);
  if (_drillerController) _drillerController->Dispose();
  if (_brushController) _brushController->EnterScene();
}

void FootprintDetectorLevelManager::OnStage2Complete() {
  OnStageCompleted.Raise(true);
  if (_objectBehaviour) _objectBehaviour->OnStage2Completed.Unsubscribe<&FootprintDetectorLevelManager::OnStage2Complete>(this);
  if (_brushController) _brushController->Dispose();
  if (!_objectBehaviour) return;
  engine::Ref<FootprintDetectorLevelManager> self(this);
  // The overlay, camera and polaroid wait for the rock's callback; the level may have been
  // destroyed by then, hence the check on self.
  _objectBehaviour->SetReadyForDecision(_inputHandler.Get(), [self] {
    if (!self) return;
    if (self->_decisionStageAnimator) self->_decisionStageAnimator->SetTrigger("Enter");
    if (self->_camAnimator) self->_camAnimator->SetTrigger("Decide");
    if (self->_polaroidAnimator) self->_polaroidAnimator->SetTrigger("Enter");
  });
}

void FootprintDetectorLevelManager::ActivateDecisionInput() {
  if (_objectBehaviour) _objectBehaviour->ActivateInput();
}

void FootprintDetectorLevelManager::OnDecisionMade(bool isFake) {
  if (_objectBehaviour) _objectBehaviour->OnDecide.Unsubscribe<&FootprintDetectorLevelManager::OnDecisionMade>(this);
  if (_polaroidAnimator) _polaroidAnimator->SetTrigger("Exit");
  if (_decisionStageAnimator) {
    // An animator left enabled could go on writing the object's scale and fight the shrinking
    // tween.
    _decisionStageAnimator->SetEnabled(false);
    engine::Tween::Scale(_decisionStageAnimator->gameObject(), engine::Vector3(0.0f), OverlayHideSeconds).SetEase(engine::Ease::InBack);
  }
  // The verdict is right when the answer matches the rock: calling a fake one fake or a real one
  // real gives true, a mismatch gives false, and so does a missing rock.
  OnCompleted.Raise(_objectBehaviour && isFake == _objectBehaviour->IsFake);
  // The customer is happy whenever the rock is accepted, even if it was a fake and the level is
  // lost.
  if (!isFake && _customerBehaviour) _customerBehaviour->PlayAnim(FootprintDetectorCustomerBehaviour::AnimStates::Happy);
}

}  // namespace MiniGames::FootprintDetector_Minigame::FootprintDetectorScripts
