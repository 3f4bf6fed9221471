#pragma once
// The decision panel: two buttons, one answer, judged against the level's truth.
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::Fakeantics {

class Fakeantics_Gameplay;

class Fakeantics_RealOrFake : public engine::Behaviour {
 public:
  Fakeantics_RealOrFake() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Button> _real;
  engine::Ref<engine::Button> _fake;
  bool completed = false;

  // Keeps the gameplay and the truth, takes the panel's animator, listens to the buttons (once).
  void Init(Fakeantics_Gameplay* gameplay, bool isReal);
  void TapReal();
  void TapFake();
  // The panel's "Gone".
  void Finish();
  // Unbound: no code calls it.
  void SetAndShow(bool isReal) { _isReal = isReal; }

  bool IsReal() const { return _isReal; }
  engine::Animator* Anim() const { return _anim.Get(); }

 private:
  void Tap(const char* trigger, bool success);

  engine::Ref<engine::Animator> _anim;  // "RealTap", "FakeTap", "Gone"
  engine::Ref<Fakeantics_Gameplay> _gameplay;
  bool _isReal = false;
  bool _listening = false;
};

}  // namespace MiniGames::Fakeantics
