/*
 * Eases the camera after a moving target in the physics step. Init records the start position and
 * the offset, so the first step has nowhere to jump; setting Enabled alone later resumes the
 * follow with both values kept.
 */
#include "game/minigames/QRCode/QRCodeCameraController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

void QRCodeCameraController::Init(engine::Transform* target) {
  Enabled = true;
  _target = target;
  _startPosition = transform()->position();
  if (target) _offset = target->position() - _startPosition;
}

void QRCodeCameraController::StopFollow() {
  // Cleared first, so FixedUpdate does not pull against the return tween.
  Enabled = false;
  engine::Tween::Move(gameObject(), _startPosition, ReturnSeconds).SetEase(engine::Ease::InBack);
}

void QRCodeCameraController::FixedUpdate() {
  if (!Enabled || !_target) return;
  const engine::Vector3 current = transform()->position();
  const engine::Vector3 to = _target->position() - _offset;
  // At speed 4 and a 0.02 s step the camera covers 8% of the remaining distance.
  transform()->SetPosition(current + (to - current) * engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * _cameraSpeed));
}

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
