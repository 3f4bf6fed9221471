#pragma once
// The crate's opening: while the finger scrubs, the opening step's pose ("MotionTime") runs
// from 0 towards 1 in _motionDuration seconds; at 0.8 the crate is told "Next" and the step
// counts. The crate's animation reports with its parameterless event when the next step may
// begin, and the motion resumes by itself; after _stageCount steps the crate is open
// (KaktirisFinished, once). A drag without movement or a release stops the motion.
#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::Fakeantics {

class Fakeantics_CrateStage;
class Fakeantics_InputSimple;

class Fakeantics_MotionController : public engine::Behaviour {
 public:
  static constexpr float StepAt = 0.8f;
  static constexpr const char* MotionTimeParameter = "MotionTime";

  Fakeantics_MotionController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::Animator> _motionAnimator;
  int _stageCount = 3;
  engine::Ref<MiniGameSystem::Animation::AnimEventTriggerDetector> _detector;
  float _motionDuration = 1;

  engine::OwnedEvent<Fakeantics_MotionController> KaktirisFinished;

  void InitMotion(Fakeantics_CrateStage* stage, Fakeantics_InputSimple* input);
  // The crate's animation reports that the next step may begin.
  void MotionTimeAgain();
  void FingerDrag(const engine::Vector2& delta);
  void FingerReleased() { _updateGo = false; }
  void FingerTap() {}
  void Update() override;

  float MotionTime() const { return _motionTime; }
  // Every write also sets the animation's "MotionTime".
  void SetMotionTime(float value);
  bool Moving() const { return _updateGo; }
  bool Waiting() const { return _wait; }
  int CurrentIndex() const { return _currentIndex; }

 private:
  engine::Ref<Fakeantics_CrateStage> _stage;
  engine::ScopedConnections _connections;
  float _motionTime = 0;
  bool _updateGo = false;
  float _currentTime = 0;
  int _currentIndex = 0;
  bool _wait = false;
};

}  // namespace MiniGames::Fakeantics
