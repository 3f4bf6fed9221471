#pragma once
// The decision buttons of a level: the first press of a run counts (a button may carry its
// listener more than once); 1 s later the level hears the answer and the buttons go.
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::SadUnboxing {

class SadUnboxing_Level;

class SadUnboxing_FakeOrReal : public engine::Behaviour {
 public:
  static constexpr float AnswerDelay = 1;

  SadUnboxing_FakeOrReal() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Button> _real;
  engine::Ref<engine::Button> _fake;
  engine::Ref<engine::Animator> _anim;  // triggers "RealTap", "FakeTap", "Gone"
  bool completed = false;

  void Init(SadUnboxing_Level* level);
  void TapReal() { Tap(true); }
  void TapFake() { Tap(false); }

 private:
  void Tap(bool real);

  engine::Ref<SadUnboxing_Level> _level;
};

}  // namespace MiniGames::SadUnboxing
