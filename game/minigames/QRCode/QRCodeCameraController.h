#pragma once
// The camera over the products: once following, every physics step it moves toward the
// reader less the offset it had when the follow began, by h times its speed (clamped); it
// plays the opening clip first. StopFollow sends it back to where the follow began.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

class QRCodeCameraController : public engine::Behaviour {
 public:
  static constexpr float ReturnSeconds = 0.35f;

  QRCodeCameraController() { SetFrameCallbacks(engine::CallbackFixedUpdate); }

  float _cameraSpeed = 4;
  engine::Ref<engine::Transform> _target;
  engine::Ref<engine::Animator> animator;
  engine::Vector3 _offset{0.0f};
  engine::Vector3 _currentOffset{0.0f};
  engine::Vector3 _startPosition{0.0f};
  bool Enabled = false;

  void Init(engine::Transform* target);
  void StopFollow();

  void FixedUpdate() override;
};

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
