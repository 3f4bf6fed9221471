#pragma once
// Follows a target at the offset it had at initialisation, easing towards it each physics step.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

class FakeSunglassesCameraController : public engine::Behaviour {
 public:
  FakeSunglassesCameraController() { SetFrameCallbacks(engine::CallbackFixedUpdate); }

  float _cameraSpeed = 4;

  void Init(engine::Transform* target);
  void FixedUpdate() override;

  bool Enabled = false;
  engine::Transform* Target() const { return _target.Get(); }

 private:
  engine::Ref<engine::Transform> _target;
  engine::Vector3 _offset{0.0f};
  engine::Vector3 _currentOffset{0.0f};
};

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
