#pragma once
// The scrub: while the finger moves on the scrub area the watch's first animation runs
// forward, reaching its end in _motionDuration seconds of moving frames; at 85 % it jumps to
// the end and plays the closing clip, whose parameterless event finishes the stage. A finger
// at rest (no drag in a frame) or lifted holds the pose.
#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeWatch {

class FakeWatch_InputController;
class FakeWatch_Stage;

class FakeWatch_MotionBehaviour : public engine::Behaviour {
 public:
  static constexpr float JumpAt = 0.85f;
  static constexpr const char* MotionTimeParameter = "MotionTime";

  engine::Ref<FakeWatch_InputController> _input;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<MiniGameSystem::Animation::AnimEventTriggerDetector> _detector;
  float _motionDuration = 1.5f;

  engine::Event<> KaktirisFinished;

  void InitMotion(FakeWatch_Stage* stage);
  void Update() override;
  void OnDestroy() override;

  float MotionTime() const { return _motionTime; }
  void SetMotionTime(float value);
  bool AnimFinished() const { return _animFinished; }

 private:
  void FingerDrag(const engine::Vector2& delta);
  void FingerTap() {}
  void FingerReleased() { _updateGo = false; }
  void CompleteStage();
  void Subscribe(bool subscribe);

  engine::Ref<FakeWatch_Stage> _stage;
  float _motionTime = 0;
  float _currentTime = 0;
  bool _updateGo = false;
  bool _animFinished = false;
  bool _subscribed = false;
};

}  // namespace MiniGames::FakeWatch
