#pragma once
// The lighter's parts under the finger: the cap opens and closes on a tap (it starts open) and
// lets the striker wheel be touched only while open; the wheel turns once a touch, sparking,
// and lights the flame on a stroke faster than its threshold.
#include <string>

#include "game/framework/input/PlayerInputBase.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::Lighter {

using MiniGameSystem::Input::PointerData;

// How a part of the lighter reacts to the finger.
enum class ControlInteraction { Tap = 0, Drag = 1 };

// The lighter itself: no behaviour of its own.
class Lighter_LighterController : public engine::Behaviour {
 public:
  Lighter_LighterController() { SetFrameCallbacks(engine::CallbackNone); }
};

class Lighter_WheelController : public MiniGameSystem::Input::PlayerInputBase {
 public:
  Lighter_WheelController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;
  std::string _triggerKey;
  ControlInteraction _interaction = ControlInteraction::Tap;
  engine::Ref<engine::ParticleSystem> _fireParticle;
  engine::Ref<engine::ParticleSystem> _spark;
  engine::Ref<engine::Collider> _collider;  // the wheel's touch volume
  float _valueToFire = 0;                   // pixels a drag step
  bool stopTurn = false;

  // Open: the wheel can be touched; closed: it cannot, and the flame is out.
  void Enable(bool open);

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData& data) override;
  void OnObjectSelected(const PointerData& data) override;
  void OnObjectReleased(const PointerData&) override { stopTurn = false; }
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override {}

 private:
  void SetTrigger() {
    if (_animator) _animator->SetTrigger(_triggerKey);
  }
};

class Lighter_CapController : public MiniGameSystem::Input::PlayerInputBase {
 public:
  Lighter_CapController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _animator;
  std::string _triggerKey;
  ControlInteraction _interaction = ControlInteraction::Tap;
  engine::Ref<Lighter_WheelController> _wheel;
  bool isOpen = true;

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData&) override {}
  void OnObjectSelected(const PointerData& data) override;
  void OnObjectReleased(const PointerData&) override {}
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override {}
};

}  // namespace MiniGames::Lighter
