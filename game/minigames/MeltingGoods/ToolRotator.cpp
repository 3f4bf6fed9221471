/*
 * Eases the target transform toward a stored world rotation while turning is on. Entering a zone
 * replaces that rotation, and leaving one changes nothing, so the last tilt stays until another
 * zone is entered or Activate anchors it anew.
 */
#include "game/minigames/MeltingGoods/ToolRotator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts {

void ToolRotator::Activate() {
  if (_targetRotateTransform) _targetRotation = _targetRotateTransform->rotation();
  _turning = true;
}

void ToolRotator::Update() {
  if (!_turning || !_targetRotateTransform) return;
  _targetRotateTransform->SetRotation(
      engine::Quat::Slerp(_targetRotateTransform->rotation(), _targetRotation, engine::Time::deltaTime() * _rotateSpeed));
}

void ToolRotator::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  // Colliders without the zone component, such as a point's volume, leave the rotation as it is.
  auto* zone = other->gameObject()->GetComponent<ToolRotatorTrigger>();
  if (zone && zone->_rotateGuideTransform) _targetRotation = zone->_rotateGuideTransform->rotation();
}

}  // namespace MiniGames::MeltingGoods_Minigame::MeltingGoodsScripts
