#pragma once
// The watch turned by the joystick: the ratio's y tilts it up and down between _downAngle and
// _upAngle about its starting tilt, the ratio's x turns it across between _leftAngle and
// _rightAngle; it eases towards that pose every frame.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace MiniGames::FakeWatch {

class FakeWatch_RatioInputController;
class FakeWatch_RotateStage;

class FakeWatch_RotateBehaviour : public engine::Behaviour {
 public:
  static constexpr float TurnFactor = 4;
  static inline const engine::Vector2 InitialRatio{-0.1f, -0.99f};

  FakeWatch_RotateBehaviour() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<FakeWatch_RatioInputController> _input;
  float _leftAngle = -50, _rightAngle = 50, _downAngle = -30, _upAngle = 30;

  void InitMotion(FakeWatch_RotateStage* stage);
  void Update() override;
  void OnDestroy() override;

  const engine::Vector3& TargetRotation() const { return _targetRotation; }

 private:
  void FingerDrag(const engine::Vector2& ratio);
  void FingerSelected() {}
  void FingerReleased() {}

  engine::Ref<FakeWatch_RotateStage> _stage;
  engine::Vector3 _initialRotation{0.0f}, _targetRotation{0.0f};
  bool _updateGo = false;
  bool _subscribed = false;
};

}  // namespace MiniGames::FakeWatch
