#pragma once
// The item in the box: once revealed, the finger turns it (a drag's x about the down axis,
// its y about the forward axis) and it follows the wanted rotation smoothly.
#include "game/minigames/SadUnboxing/SadUnboxing_Input.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScopedConnections.h"

namespace MiniGames::SadUnboxing {

class SadUnboxing_RevealedObject : public engine::Behaviour {
 public:
  SadUnboxing_RevealedObject() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<SadUnboxing_InputRevealedObject> _input;
  float _deltaToEulerValue = 0;
  float _lerpValue = 0;

  void ActivateController();
  void Update() override;

  bool InputEnabled() const { return _inputEnabled; }
  const engine::Vector3& TargetRotation() const { return _targetRotation; }

 private:
  void OnDrag(const engine::Vector2& delta);
  void OnSelect() {}
  void OnRelease() {}

  bool _inputEnabled = false;
  engine::Vector3 _targetRotation{0.0f};
  engine::ScopedConnections _inputEvents;
};

}  // namespace MiniGames::SadUnboxing
