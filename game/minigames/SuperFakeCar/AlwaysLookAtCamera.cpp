/*
 * Turns the object towards the camera's position on each update, and leaves its rotation alone if
 * no controller or camera was found when it was enabled.
 */
#include "game/minigames/SuperFakeCar/AlwaysLookAtCamera.h"

#include "game/minigames/SuperFakeCar/Controller.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

void AlwaysLookAtCamera::OnEnable() {
  auto* controller = Controller::Instance.Get();
  auto* camera = controller ? controller->GameCamera() : nullptr;
  _cameraTransform = camera ? camera->transform() : nullptr;
}

void AlwaysLookAtCamera::Update() {
  if (_cameraTransform) transform()->LookAt(_cameraTransform->position());
}

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
