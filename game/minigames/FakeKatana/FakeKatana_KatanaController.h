#pragma once
// One katana. Input stays off until its entry clip ends (the parameterless event). While the
// finger is down the katana rises along an arc by the drag's ratio, turns with it, and the
// camera rig backs off and turns; lifting the finger strikes ("SliceReal" or "SliceFake")
// and input is off until the strike clip ends. A fake katana strikes once. Once the katana
// is answered it takes no input again, whatever its clips report.
#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/minigames/FakeKatana/FakeKatana_InputController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::FakeKatana {

class FakeKatana_KatanaController : public engine::Behaviour {
 public:
  static constexpr float CameraFollowRate = 0.75f;
  static constexpr float CameraTurnRate = 1.5f;
  static constexpr float CameraYawOffset = 0.5f;

  FakeKatana_KatanaController() { SetFrameCallbacks(engine::CallbackUpdate); }

  bool isReal = false;
  engine::Ref<FakeKatana_InputController> _input;
  engine::Ref<engine::Animator> _animation;  // "SliceReal", "SliceFake", "Exit"
  engine::Ref<engine::Transform> _rotationObject;
  engine::Ref<MiniGameSystem::Animation::AnimEventTriggerDetector> _animEventDetector;
  engine::Ref<engine::Transform> _camRotator;
  float _leftPos = -1, _rightPos = 1, _upPos = 1, _holdZ = 0;
  float _cameraBackValue = 0;
  float _rotationClampL = 0, _rotationClampR = 0, _rotationClampD = 0, _rotationClampU = 0;
  float _camRotClamp = 0;
  float _smoothDampTime = 0.13f;
  engine::Vector3 velocity{0.0f};

  bool disableInput = true;
  bool firstKill = false;
  bool disableDrag = false;

  engine::OwnedEvent<FakeKatana_KatanaController> SliceHappened;

  void Init();
  void OnSelect();
  void OnDrag(const engine::Vector2& ratio, SwipeMode mode);
  void OnRelease();
  void Rotate();
  // The end of the entry or a strike clip.
  void AnimEnd();
  void Exit();
  // The katana has been answered: no input until it leaves.
  void Lock();
  void Update() override;

  bool Locked() const { return _answered; }
  const engine::Vector3& TargetPos() const { return _targetPos; }
  const engine::Vector3& TargetRot() const { return _targetRot; }
  const engine::Vector3& InitialPos() const { return _initialPos; }
  const engine::Vector3& CamTargetPos() const { return _camTargetPos; }
  const engine::Vector3& CamInitialPos() const { return _camInitialPos; }
  const engine::Vector3& CamTargetRot() const { return _camTargetRot; }

 private:
  bool Ignores() const { return disableInput || disableDrag; }

  engine::ScopedConnections _connections;
  engine::Vector3 _camTargetRot{0.0f}, _targetRot{0.0f}, _initialRotation{0.0f};
  engine::Vector3 _initialPos{0.0f}, _targetPos{0.0f}, _finalPosition{0.0f};
  engine::Vector3 _camTargetPos{0.0f}, _camInitialPos{0.0f};
  float _ratioX = 0;
  bool _answered = false;
};

}  // namespace MiniGames::FakeKatana
