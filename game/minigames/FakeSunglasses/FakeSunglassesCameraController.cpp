/*
 * Init records the gap to the target, so place both beforehand; FixedUpdate then closes part of
 * the remaining distance each step.
 */
#include "game/minigames/FakeSunglasses/FakeSunglassesCameraController.h"

#include "platform/engine/Time.h"

namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts {

void FakeSunglassesCameraController::Init(engine::Transform* target) {
  _target = target;
  Enabled = true;
  if (target) _offset = target->position() - transform()->position();
}

void FakeSunglassesCameraController::FixedUpdate() {
  if (!Enabled || !_target) return;
  _currentOffset = _target->position() - _offset;
  // At speed 4 a 0.02 s step covers 0.08 of the distance; the clamp prevents overshooting.
  const float fraction = engine::Mathf::Clamp(engine::Time::fixedDeltaTime() * _cameraSpeed, 0.0f, 1.0f);
  transform()->SetPosition(engine::Vec::LerpUnclamped(transform()->position(), _currentOffset, fraction));
}

}  // namespace MiniGames::FakeSunglasses_Minigame::FakeSunglassesScripts
