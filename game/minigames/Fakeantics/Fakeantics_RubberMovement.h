#pragma once
// The rubbing tool, steered like a virtual stick once it is live (1 s after its stage
// starts): a press that counts plays its particles, switches the painter on and plays the
// tool's "Play"; drags move it within its x and y bounds (held _holdZ nearer the antique)
// and tilt it within its angle bounds; a release brings it back to rest, switches the
// painter off and tells the stage. The position follows by critically damped smoothing.
#include <vector>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::Fakeantics {

class Fakeantics_RubStage;
class Fakeantics_InputRatio;

class Fakeantics_RubberMovement : public engine::Behaviour {
 public:
  static constexpr float LiveAfter = 1;
  static constexpr float ExitAfter = 0.5f;

  Fakeantics_RubberMovement() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::Animator> _animator;  // "Play", "Stop", "Exit"
  engine::Ref<engine::Transform> _rotationObject;
  std::vector<engine::Ref<engine::ParticleSystem>> _particlesList;  // one per rewarded item
  engine::Ref<MiniGameSystem::Animation::AnimEventTriggerDetector> _detector;
  float _leftPos = -1, _rightPos = 1, _upPos = 1, _downPos = -1;
  float _rotationClampL = -20, _rotationClampR = 20, _rotationClampU = -20, _rotationClampD = 20;
  float _holdZ = 0;
  engine::Ref<engine::GameObject> _painter;
  float _smoothDampTime = 0.15f;
  engine::Vector3 velocity{0.0f};
  bool updateGo = false;

  void Init(Fakeantics_RubStage* stage, Fakeantics_InputRatio* input);
  // The particle system of the rewarded item; none, when the list has no such entry.
  void SetParticle(int index);
  void SelectObject(const engine::Vector2& ratio);
  void DragObject(const engine::Vector2& ratio);
  void ReleaseObject();
  void Deactivate();
  // The tool's parameterless animation event.
  void ShowParticles();
  void Update() override;

  engine::ParticleSystem* Particles() const { return _particles.Get(); }
  const engine::Vector3& TargetPos() const { return _targetPos; }
  const engine::Vector3& TargetRot() const { return _targetRot; }
  const engine::Vector3& InitialPos() const { return _initialPos; }
  bool FirstClick() const { return _firstClick; }

 private:
  void Tilt();

  engine::Ref<Fakeantics_RubStage> _stage;
  engine::Ref<engine::ParticleSystem> _particles;
  engine::ScopedConnections _connections;
  bool _firstClick = false;
  engine::Vector3 _initialPos{0.0f}, _targetPos{0.0f};
  float _ratioX = 0, _ratioY = 0;
  engine::Vector3 _targetRot{0.0f}, _initialRotation{0.0f};
};

}  // namespace MiniGames::Fakeantics
