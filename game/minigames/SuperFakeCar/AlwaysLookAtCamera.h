#pragma once
// Keeps its object facing the game's camera, taken when the component is enabled.
#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

class AlwaysLookAtCamera : public engine::Behaviour {
 public:
  AlwaysLookAtCamera() { SetFrameCallbacks(engine::CallbackUpdate); }

  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::Transform> _cameraTransform;
};

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
