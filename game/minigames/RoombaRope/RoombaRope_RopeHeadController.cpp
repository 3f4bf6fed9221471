/*
 * Moves one rope head under the finger and decides where it ends up. Initialize stores the home
 * position and subscribes to the head's own input, but touches and contacts have no effect until
 * SetActivationForInput turns them on. From then on a release sends the head home, while contact
 * with a matching slot switches input off and ends in OnPlaced.
 */
#include "game/minigames/RoombaRope/RoombaRope_RopeHeadController.h"

#include <algorithm>

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/RoombaRope/RoombaRope_RopeSlotBehaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

using MiniGameSystem::Managers::VibrationManager;

void RoombaRope_RopeHeadController::Initialize() {
  // Home is wherever the head stands now, so this must be called while it is at rest.
  _initPos = transform()->localPosition();
  _inputHandler = GetComponent<MiniGameSystem::Input::GenericInputHandler>();
  if (!_inputHandler) return;
  _inputHandler->OnSelect.Subscribe<&RoombaRope_RopeHeadController::OnSelect>(this);
  _inputHandler->OnDrag.Subscribe<&RoombaRope_RopeHeadController::OnDrag>(this);
  _inputHandler->OnRelease.Subscribe<&RoombaRope_RopeHeadController::OnRelease>(this);
}

void RoombaRope_RopeHeadController::Dispose() {
  _isEnabled = false;
  // Copied out first because Reset clears the reference. A second call, such as OnDestroy after an
  // explicit Dispose, finds none and returns.
  auto* handler = _inputHandler.Get();
  _inputHandler.Reset();
  if (!handler) return;
  handler->OnSelect.Unsubscribe<&RoombaRope_RopeHeadController::OnSelect>(this);
  handler->OnDrag.Unsubscribe<&RoombaRope_RopeHeadController::OnDrag>(this);
  handler->OnRelease.Unsubscribe<&RoombaRope_RopeHeadController::OnRelease>(this);
}

void RoombaRope_RopeHeadController::OnSelect(const PointerData&) {
  if (!_isEnabled) return;
  // Stops a glide home that is still running, which would otherwise pull against the drag.
  engine::Tween::Cancel(gameObject());
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
}

void RoombaRope_RopeHeadController::OnDrag(const PointerData& pointer) {
  if (!_isEnabled) return;
  const engine::Vector3 p = transform()->localPosition();
  // With a multiplier of 1, a delta of (50, 80) pixels takes a head from x -0.3, z -0.4 to x -0.8,
  // z 0.4.
  const engine::Vector3 target(std::clamp(p.x - pointer.delta.x * UnitsPerPixel, _minX, _maxX), p.y,
                               std::clamp(p.z + pointer.delta.y * UnitsPerPixel, _minY, _maxY));
  transform()->SetLocalPosition(glm::mix(p, target, std::clamp(_lerpMultiplier, 0.0f, 1.0f)));
}

void RoombaRope_RopeHeadController::OnRelease(const PointerData&) {
  if (!_isEnabled) return;
  engine::Tween::MoveLocal(gameObject(), _initPos, HomeSeconds).SetOnComplete([] {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::Warning);
  });
}

void RoombaRope_RopeHeadController::OnTriggerEnter(engine::Collider* other) {
  if (!_isEnabled || !other) return;
  auto* slot = other->gameObject()->GetComponent<RoombaRope_RopeSlotBehaviour>();
  if (!slot || slot->RopeType != RopeType) return;
  // Off before the glide starts, so that the finger's later drag or release can't pull the head
  // away from its seat.
  _isEnabled = false;
  engine::Tween::Cancel(gameObject());
  const engine::Vector3 seat = _targetFitPos ? _targetFitPos->localPosition() : transform()->localPosition();
  engine::Ref<RoombaRope_RopeHeadController> self(this);
  engine::Tween::MoveLocal(gameObject(), seat, SeatSeconds).SetOnComplete([self] {
    VibrationManager::Vibrate(VibrationManager::HapticTypes::RigidImpact);
    if (self) self->OnPlaced.Raise();
  });
}

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
