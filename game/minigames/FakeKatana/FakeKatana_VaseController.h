#pragma once
// A vase (each of its collision shapes with a physics body), and the target component the
// game carries without using it.
#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeKatana {

class FakeKatana_VaseController : public engine::Behaviour {
 public:
  static constexpr float ExitDistance = 50;
  static constexpr float ExitSeconds = 0.25f;

  FakeKatana_VaseController() { SetFrameCallbacks(engine::CallbackNone); }

  // Every collision shape under the vase goes kinematic and off; the vase moves away along
  // world right and is then switched off.
  void Exit();
  // No effect.
  void SliceHappened(bool) {}
};

class FakeKatana_TargetObject : public engine::Behaviour {
 public:
  FakeKatana_TargetObject() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animation;
  // No effect.
  void GiveHit(bool) {}
};

}  // namespace MiniGames::FakeKatana
