/*
 * Translates step numbers into animator triggers, with the controller choosing the step and
 * calling for the final move.
 */
#include "game/minigames/SuperFakeCar/CameraController.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

std::string_view CameraController::TriggerOf(int step) {
  switch (step) {
    case 0: return "CameraIntro";
    case 1: return "CameraRightFront";
    case 2: return "CameraRightBack";
    case 3: return "CameraBack";
    // Steps count from 0, so a level with a fifth step would already move the camera out when that
    // step begins.
    case 4: return OutroTrigger;
    default: return "";
  }
}

void CameraController::CameraMove(int step) {
  if (_cameraAnimator) _cameraAnimator->SetTrigger(TriggerOf(step));
}

void CameraController::FinishAnim() {
  if (_cameraAnimator) _cameraAnimator->SetTrigger(OutroTrigger);
}

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
