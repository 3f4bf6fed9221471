#pragma once
// One difference of a level's altered picture: while its input is enabled a tap on its area
// finds it (the area is then switched off); its animator, when it has one, plays "Tap" and
// "Hint".
#include "game/framework/input/GenericInputHandler.h"
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts {

class Difference : public engine::Behaviour {
 public:
  using PointerData = MiniGameSystem::Input::PointerData;

  Difference() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<MiniGameSystem::Input::GenericInputHandler> _inputHandler;
  engine::Ref<engine::Animator> _modelAnimator;

  void Input_Enabled();
  void Input_Disabled();
  bool InputEnabled() const { return _inputEnabled; }
  void OnTap(const PointerData& data);
  void Anim_Tap() { SetTrigger("Tap"); }
  void Anim_Hint() { SetTrigger("Hint"); }
  // For authored content: a random animator speed in [1.4, 1.8].
  void Init();

 private:
  void SetTrigger(const char* trigger) {
    if (_modelAnimator) _modelAnimator->SetTrigger(trigger);
  }
  bool _inputEnabled = false;
};

}  // namespace MiniGames::FindDifferences_Minigame::FindDifferencesScripts
