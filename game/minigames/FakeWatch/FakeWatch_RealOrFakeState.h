#pragma once
// The decision panel: two buttons, one answer. The answer is judged against the level
// record's isReal, which the gameplay hands over when it opens the panel.
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::FakeWatch {

class FakeWatch_Gameplay;

class FakeWatch_RealOrFakeState : public engine::Behaviour {
 public:
  FakeWatch_RealOrFakeState() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Button> _real;
  engine::Ref<engine::Button> _fake;
  engine::Ref<engine::Animator> _anim;
  bool completed = false;

  // Keeps the gameplay and listens to the two buttons (once).
  void Init(FakeWatch_Gameplay* gameplay);
  void SetAndShow(bool isReal) { _isReal = isReal; }
  void TapReal();
  void TapFake();

  bool IsReal() const { return _isReal; }

 private:
  void Tap(const char* trigger, bool success);

  engine::Ref<FakeWatch_Gameplay> _gameplay;
  bool _isReal = false;
  bool _listening = false;
};

}  // namespace MiniGames::FakeWatch
