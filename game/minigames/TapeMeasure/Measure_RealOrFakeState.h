#pragma once
// The Real and Fake buttons after the measuring: only the first tap counts. The seller reacts
// to the button ("Positive" for Real, "Negative" for Fake), not to whether it was right.
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

class Measure_Gameplay;

class Measure_RealOrFakeState : public engine::Behaviour {
 public:
  Measure_RealOrFakeState() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Button> _real;
  engine::Ref<engine::Button> _fake;
  engine::Ref<engine::Animator> _anim;     // "RealTap", "FakeTap", "Gone"
  engine::Ref<engine::Animator> _manAnim;  // "Positive", "Negative"
  engine::Ref<Measure_Gameplay> _gameplay;
  bool _isReal = true;
  bool completed = false;

  // Listens to both buttons.
  void Wire(Measure_Gameplay* gameplay);
  void TapReal();
  void TapFake();

 private:
  bool _wired = false;
};

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
