#pragma once
// One step of the unboxing: a tap on its spot, or a scrub whose time drives the unboxing's
// "MotionTime" and completes the step past 0.85 of its duration. At its end the step's trigger
// plays on the unboxing's state machine.
#include <string>

#include "game/framework/input/PlayerInputBase.h"
#include "game/minigames/SadUnboxing/SadUnboxing_Input.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::SadUnboxing {

class SadUnboxing_AnimationPlayers : public MiniGameSystem::Input::PlayerInputBase {
 public:
  static constexpr float MOTION_TIME_ACCEPT = 0.85f;
  static constexpr const char* MotionTimeParameter = "MotionTime";

  SadUnboxing_AnimationPlayers() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::GameObject> _tutorial;
  engine::Ref<engine::Animator> _mainAnimator;
  bool playWithDrag = false;
  bool playWithTap = false;
  std::string _nextAnimationTrigger;
  engine::Ref<engine::BoxCollider> _collider;
  engine::Ref<SadUnboxing_Input> _input;
  float _animDuration = 1;
  float _time = 0;
  bool stageRunning = false;

  void Activate();
  void Finalize();
  void Update() override;

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData&) override {}
  void OnObjectDragged(const PointerData&) override {}
  void OnObjectSelected(const PointerData&) override;
  void OnObjectReleased(const PointerData&) override {}
  void OnFingerChanged(const PointerData&, int) override {}
  void InitOnActivate() override {}

 private:
  void Drag();
  void ShowTutorial(bool shown) {
    if (_tutorial) _tutorial->SetActive(shown);
  }

  engine::ScopedConnections _drag;
};

}  // namespace MiniGames::SadUnboxing
