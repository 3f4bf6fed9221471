/*
 * Opens the swipe input, takes the first real answer and reports later whether it was right. Init
 * subscribes to the input manager, Released closes the input and starts the swipe animation, and a
 * delayed call raises OnChoice.
 */
#include "game/minigames/TimberPhotoChecker/TimberDecideStage.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts {

void TimberDecideStage::Init(TimberInputManager* inputManager) {
  _inputManager = inputManager;
  if (!inputManager) return;
  inputManager->gameObject()->SetActive(true);
  inputManager->SetActiveInputs(true);
  if (inputManager->_buttonAnim) inputManager->_buttonAnim->SetTrigger("Enter");
  inputManager->OnReleased.Subscribe<&TimberDecideStage::Released>(this);
}

// Covers a stage destroyed before any answer, which would otherwise stay subscribed.
void TimberDecideStage::OnDestroy() {
  if (_inputManager) _inputManager->OnReleased.Unsubscribe<&TimberDecideStage::Released>(this);
}

void TimberDecideStage::Released(Falsity answer) {
  // Returning before the unsubscribe keeps the input live for another try.
  if (answer == Falsity::None) return;
  if (_inputManager) {
    _inputManager->OnReleased.Unsubscribe<&TimberDecideStage::Released>(this);
    _inputManager->SetActiveInputs(false);
    _inputManager->gameObject()->SetActive(false);
    if (auto* hint = _inputManager->_buttonAnim.Get())
      engine::Tween::Scale(hint->gameObject(), engine::Vectors::Zero, HintShrinkSeconds).SetEase(engine::Ease::InBack);
  }
  if (_decideAnimator) _decideAnimator->SetTrigger(answer == Falsity::Real ? "Real" : "Fake");
  engine::Ref<TimberDecideStage> self(this);
  // Judged now and captured, so a later change to _decide cannot alter the result: Fake against
  // Fake reports true.
  const bool right = answer == _decide;
  engine::Tween::DelayedCall(gameObject(), _slideAnimWait, [self, right] {
    if (self) self->OnChoice.Raise(right);
  });
}

}  // namespace MiniGames::TimberPhotoChecker_Minigame::TimberPhotoCheckerScripts
