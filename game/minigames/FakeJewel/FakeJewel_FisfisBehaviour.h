#pragma once
// The spray bottle, steered by the d-pad within its box once 1 s of the spray stage has
// passed and it has been pressed: the ratio places it (and tilts it) within the box, a
// release sends it back and ends the spray. Its "Play" clip's parameterless event starts the
// spray; a spot (physics layer 23) that enters its trigger is foamed.
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGameSystem::Animation {
class AnimEventTriggerDetector;
}

namespace MiniGames::FakeJewel {

class FakeJewel_FisfisStage;
class FakeJewel_InputManager;

class FakeJewel_FisfisBehaviour : public engine::Behaviour {
 public:
  static constexpr int SpotLayer = 23;
  static constexpr float InputDelay = 1.0f;
  static constexpr float ExitDelay = 0.5f;
  static constexpr float RestYaw = 180, TiltDegrees = 25;

  FakeJewel_FisfisBehaviour() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::Animator> _anim;  // triggers "Play", "Stop", "Exit"
  engine::Ref<engine::Transform> _rotationObject;
  engine::Ref<FakeJewel_InputManager> _input;
  engine::Ref<engine::ParticleSystem> _fisfisses;
  engine::Ref<engine::ParticleSystem> _bubbles;
  engine::Ref<MiniGameSystem::Animation::AnimEventTriggerDetector> _detector;
  float _leftPos = 0, _rightPos = 0, _upPos = 0, _downPos = 0;
  float _smoothDampTime = 0.07f;
  engine::Vector3 velocity{0.0f};
  bool updateGo = false;

  void Init(FakeJewel_FisfisStage* stage);
  void Deactivate();
  void SelectObject(const engine::Vector3& delta);
  void DragObject(const engine::Vector3& ratio);
  void ReleaseObject();
  void ShowBubbles();
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnDestroy() override;

  bool FirstClick() const { return _firstClick; }
  const engine::Vector3& TargetPos() const { return _targetPos; }
  const engine::Vector3& InitialPos() const { return _initialPos; }

 private:
  engine::Ref<FakeJewel_FisfisStage> _stage;
  bool _firstClick = false;
  engine::Vector3 _initialPos{0.0f}, _targetPos{0.0f};
  float _ratioX = 0;
  engine::Vector3 _targetRotation{0.0f}, _initialRotation{0.0f};
  bool _subscribed = false;
};

}  // namespace MiniGames::FakeJewel
