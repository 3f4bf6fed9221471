#pragma once
// The reference picture of the true atom: its animator comes in on "Enter" and goes on "Exit".
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

class OriginalAtomPictureBehaviour : public engine::Behaviour {
 public:
  OriginalAtomPictureBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animation;

  void Enter() { SetTrigger("Enter"); }
  void Exit() { SetTrigger("Exit"); }

 private:
  void SetTrigger(const char* trigger) {
    if (_animation) _animation->SetTrigger(trigger);
  }
};

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
