#pragma once
// The answer panel: the first tap answers for the katana in play; the level takes the answer
// 0.75 s later and the panel leaves ("Gone") 0.5 s after the tap.
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Button.h"

namespace MiniGames::FakeKatana {

class FakeKatana_Level;

class FakeKatana_FakeOrReal : public engine::Behaviour {
 public:
  static constexpr float DecisionDelay = 0.75f;
  static constexpr float GoneDelay = 0.5f;

  FakeKatana_FakeOrReal() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Button> _real;
  engine::Ref<engine::Button> _fake;
  engine::Ref<engine::Animator> _anim;  // "RealTap", "FakeTap", "Gone"
  bool completed = false;

  // Keeps the level and listens to the two buttons (once).
  void Init(FakeKatana_Level* level);
  void TapReal() { Tap("RealTap", true); }
  void TapFake() { Tap("FakeTap", false); }
  // "Gone", 0.5 s from now.
  void Finish();
  // No effect.
  void SetAndShow(bool) {}

 private:
  void Tap(const char* trigger, bool real);

  engine::Ref<FakeKatana_Level> _level;
  bool _listening = false;
};

}  // namespace MiniGames::FakeKatana
