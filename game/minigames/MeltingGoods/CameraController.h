#pragma once
// Keeps the camera turned to its look target, every frame.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

class CameraController : public engine::Behaviour {
 public:
  CameraController() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::Transform> _cameraTransform;
  engine::Ref<engine::Transform> _cameraLookTarget;

  void Update() override {
    if (_cameraTransform && _cameraLookTarget) _cameraTransform->LookAt(_cameraLookTarget->position());
  }
};

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
