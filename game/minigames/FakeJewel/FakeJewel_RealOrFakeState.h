#pragma once
// The decision panel: the first tap on Real or Fake decides (a soft haptic and its tap
// animation); later taps are ignored.
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::FakeJewel {

class FakeJewel_Gameplay;

class FakeJewel_RealOrFakeState : public engine::Behaviour {
 public:
  FakeJewel_RealOrFakeState() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Button> _real;
  engine::Ref<engine::Button> _fake;
  engine::Ref<engine::Animator> _anim;  // triggers "RealTap", "FakeTap", "Gone"
  bool completed = false;

  void Init(FakeJewel_Gameplay* gameplay, bool isReal);
  void Finish();
  void TapReal();
  void TapFake();

 private:
  void Tap(const char* trigger, bool success);

  engine::Ref<FakeJewel_Gameplay> _gameplay;
  bool _isReal = false;
  bool _listening = false;
};

}  // namespace MiniGames::FakeJewel
