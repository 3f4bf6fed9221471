/*
 * Drives the robot through tweens whose completion callbacks start the next step, with _isEnabled
 * as the gate for driving. RemoveCover switches the shared input object off and frees the heads;
 * the last OnHeadPlaced switches it on again, puts the cover back and leads to ActivateEightMove,
 * which opens the gate. From then on drag events move the body directly, and fans and haptics
 * follow the finger. Dispose closes the gate and detaches the input.
 */
#include "game/minigames/RoombaRope/RoombaRopeRobotController.h"

#include <algorithm>

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts {

using MiniGameSystem::Managers::VibrationManager;

void RoombaRopeRobotController::Initialize(MiniGameSystem::Input::GenericInputHandler* handler) {
  _genericInputHandler = handler;
  if (handler) {
    // Subscribing this early is harmless because all three handlers return until _isEnabled is
    // set.
    handler->OnDrag.Subscribe<&RoombaRopeRobotController::OnDrag>(this);
    handler->OnSelect.Subscribe<&RoombaRopeRobotController::OnSelect>(this);
    handler->OnRelease.Subscribe<&RoombaRopeRobotController::OnRelease>(this);
  }
  if (_vacuumTrigger) _vacuumTrigger->SetSuction(false);
  for (const auto& head : _headControllers) {
    if (!head) continue;
    head->Initialize();
    head->OnPlaced.Subscribe<&RoombaRopeRobotController::OnHeadPlaced>(this);
  }
}

void RoombaRopeRobotController::Unsubscribe() {
  auto* handler = _genericInputHandler.Get();
  // The reference is cleared first, so the call from OnDestroy after Dispose finds no handler and
  // does nothing.
  _genericInputHandler.Reset();
  if (!handler) return;
  handler->OnDrag.Unsubscribe<&RoombaRopeRobotController::OnDrag>(this);
  handler->OnSelect.Unsubscribe<&RoombaRopeRobotController::OnSelect>(this);
  handler->OnRelease.Unsubscribe<&RoombaRopeRobotController::OnRelease>(this);
}

void RoombaRopeRobotController::MoveBodyTo(engine::Transform* place, std::function<void()> then) {
  if (!_moveBodyParent || !place) {
    // With no body or no place there is nothing to animate, but the callback still runs so that
    // the caller's sequence goes on.
    if (then) then();
    return;
  }
  // An earlier move must be stopped, or two tweens would pull the body to different places.
  engine::Tween::Cancel(_moveBodyParent.Get());
  engine::Tween::Rotate(_moveBodyParent.Get(), place->eulerAngles(), MoveSeconds);
  engine::Tween::Move(_moveBodyParent.Get(), place->position(), MoveSeconds).SetOnComplete(std::move(then));
}

void RoombaRopeRobotController::MoveToInspect(std::function<void()> onMoved) { MoveBodyTo(_onInspectTransform.Get(), std::move(onMoved)); }

void RoombaRopeRobotController::RemoveCover(std::function<void()> onRemoved) {
  // The shared input stays off while the rope heads are dragged; OnHeadPlaced turns it on again.
  if (_genericInputHandler) _genericInputHandler->gameObject()->SetActive(false);
  if (!_coverParent) return;
  engine::Ref<RoombaRopeRobotController> self(this);
  engine::GameObject* cover = _coverParent.Get();
  const engine::Vector3 p = cover->transform()->localPosition();
  // The position is captured before the first step, so both targets refer to the closed cover.
  // From y 0.10 and z 0 it drops to y 0.09, then slides to z 0.30.
  engine::Tween::MoveLocalY(cover, p.y - CoverDrop, CoverStepSeconds).SetOnComplete([self, p, onRemoved = std::move(onRemoved)] {
    if (!self || !self->_coverParent) return;
    engine::Tween::MoveLocalZ(self->_coverParent.Get(), p.z + CoverSlide, CoverStepSeconds).SetOnComplete([self, onRemoved] {
      if (!self) return;
      if (self->_coverParent) self->_coverParent->SetActive(false);
      // The heads accept input only after the cover is out of the way.
      for (const auto& head : self->_headControllers)
        if (head) head->SetActivationForInput(true);
      if (onRemoved) onRemoved();
    });
  });
}

void RoombaRopeRobotController::OnHeadPlaced() {
  ++_placedHeadCount;
  // With three heads the first two placements stop here and the third goes on.
  if (_placedHeadCount < static_cast<int>(_headControllers.size())) return;
  OnStageComplete.Raise(true, true);
  if (_genericInputHandler) _genericInputHandler->gameObject()->SetActive(true);
  for (const auto& head : _headControllers) {
    if (!head) continue;
    head->Dispose();
    head->OnPlaced.Unsubscribe<&RoombaRopeRobotController::OnHeadPlaced>(this);
  }
  if (!_coverParent) return;
  // RemoveCover left the cover inactive, so it must be shown before it can be seen sliding back.
  _coverParent->SetActive(true);
  engine::Ref<RoombaRopeRobotController> self(this);
  engine::GameObject* cover = _coverParent.Get();
  const engine::Vector3 p = cover->transform()->localPosition();
  // Here p is the open position, and the steps are undone in reverse: z 0.30 back to 0, then y
  // 0.09 up to 0.10, which restores the closed pose.
  engine::Tween::MoveLocalZ(cover, p.z - CoverSlide, CoverStepSeconds).SetDelay(CoverBackDelay).SetOnComplete([self, p] {
    if (!self || !self->_coverParent) return;
    engine::Tween::MoveLocalY(self->_coverParent.Get(), p.y + CoverDrop, CoverStepSeconds).SetOnComplete([self] {
      if (!self) return;
      if (self->_vacuumTrigger) self->_vacuumTrigger->SetSuction(true);
      self->OnChangeFocus.Raise(false);
      self->ActivateEightMove();
    });
  });
}

void RoombaRopeRobotController::ActivateEightMove() {
  engine::Ref<RoombaRopeRobotController> self(this);
  MoveBodyTo(_onTableTransform.Get(), [self] {
    // Driving is allowed only after the body has arrived, so a drag cannot fight the move tween.
    if (self) self->_isEnabled = true;
  });
}

void RoombaRopeRobotController::SetStatusForFans(bool isTurning) {
  for (auto* fan : {_fan1.Get(), _fan2.Get()}) {
    if (!fan) continue;
    // The old spin is cancelled even when turning on, so repeated starts do not stack tweens on
    // one fan.
    engine::Tween::Cancel(fan->gameObject());
    if (isTurning) engine::Tween::RotateZ(fan->gameObject(), fan->localEulerAngles().z + FanDegrees, FanSeconds).SetLoopClamp();
  }
}

void RoombaRopeRobotController::StartContinuous() {
  _isContinousOn = true;
  SetStatusForFans(true);
  // The 99 s is only an upper bound; OnRelease or Dispose normally stops the haptic.
  VibrationManager::ContinuousHaptic(0.3f, 0.15f, HapticSeconds, this, true);
}

void RoombaRopeRobotController::OnSelect(const PointerData&) {
  if (!_isEnabled) return;
  StartContinuous();
}

engine::Quaternion RoombaRopeRobotController::TurnedToward(const engine::Quaternion& rotation, const engine::Vector3& heading) {
  // A zero heading has no direction to turn to: the body keeps its rotation.
  if (glm::length(heading) < 1e-6f) return rotation;
  // The limit is per drag event, so a turn of 90 degrees takes at least 45 of them.
  return engine::Quat::RotateTowards(rotation, engine::Quat::LookRotation(heading), TurnDegrees);
}

void RoombaRopeRobotController::OnDrag(const PointerData& pointer) {
  if (!_isEnabled) return;
  if (!_firstDrag) {
    _firstDrag = true;
    OnStageComplete.Raise(true, false);
    FirstDragged.Raise();
  }
  // A finger already down when driving was enabled had its OnSelect ignored, so the drag starts
  // the effects instead.
  if (!_isContinousOn) StartContinuous();
  if (!_moveBodyParent) return;
  engine::Transform* body = _moveBodyParent->transform();
  const engine::Vector3 p = body->localPosition();
  // Screen y drives local z, and _minY and _maxY bound that axis; the height is kept. A delta of
  // 20 pixels puts the target 1 unit away and the body moves 0.1. Clamping the target keeps a body
  // that is inside the bounds inside.
  const engine::Vector3 target(std::clamp(p.x + pointer.delta.x * DriveUnitsPerPixel, _minX, _maxX), p.y,
                               std::clamp(p.z + pointer.delta.y * DriveUnitsPerPixel, _minY, _maxY));
  body->SetLocalPosition(glm::mix(p, target, DriveFraction));
  body->SetLocalRotation(TurnedToward(body->localRotation(), engine::Vector3(target.x - p.x, 0, target.z - p.z)));
}

void RoombaRopeRobotController::OnRelease(const PointerData&) {
  if (!_isEnabled) return;
  SetStatusForFans(false);
  _isContinousOn = false;
  VibrationManager::StopContinuousHaptic();
}

void RoombaRopeRobotController::Dispose(std::function<void()> onDisposed) {
  // OnRelease does nothing once this is false, so the haptic and the fans have to be stopped here.
  _isEnabled = false;
  VibrationManager::StopContinuousHaptic();
  SetStatusForFans(false);
  Unsubscribe();
  MoveBodyTo(_onTableTransform.Get(), std::move(onDisposed));
}

}  // namespace MiniGames::RoombaRope_Minigame::RoombaRopeScripts
