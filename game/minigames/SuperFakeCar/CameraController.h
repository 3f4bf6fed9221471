#pragma once
// The camera's moves around the car, one animation trigger per step, and its move out.
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

class CameraController : public engine::Behaviour {
 public:
  static constexpr const char* OutroTrigger = "CameraOutro";

  CameraController() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Animator> _cameraAnimator;

  // The trigger of a step: the intro, three sides, the outro; the empty name for any other.
  static std::string_view TriggerOf(int step);
  void CameraMove(int step);
  void FinishAnim();
};

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
