/*
 * Turns pointer events into target positions and eases the tape toward them once a frame. The
 * input handlers write State and the targets; Update reads them, moves the transform and, while
 * hooked, sets how far the head runs out. Snap makes the hooked and finished changes, partly
 * through delayed calls. Init must run first, since it records the home pose and connects the
 * input.
 */
#include "game/minigames/TapeMeasure/Measure_TapeMovement.h"

#include "game/framework/input/InputPositionUtil.h"
#include "game/minigames/TapeMeasure/Measure_Minigame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts {

void Measure_TapeMovement::Init(engine::Transform* lookCenter) {
  if (_tapeHead) _tapeHead->_nextPieceIndex = 1;
  _initialPosition = _targetPositionFree = transform()->position();
  _initialRotation = transform()->localEulerAngles();
  objectCenter = lookCenter;
  State = ControlState::Released;
  _defaultParent = transform()->parent();
  // Dropping old connections first lets Init run again without an event reaching its handler
  // twice.
  _connections.DisconnectAll();
  if (_input) {
    _connections += _input->OnDragging.Subscribe<&Measure_TapeMovement::OnDragging>(this);
    _connections += _input->OnSelected.Subscribe<&Measure_TapeMovement::OnSelected>(this);
    _connections += _input->OnRelease.Subscribe<&Measure_TapeMovement::OnRelease>(this);
  }
}

void Measure_TapeMovement::CalculateTargetVectors(const PointerData& data) {
  // Pointer data counts only while free, or while hooked once the block has ended. In other states
  // it is dropped, so a finger still down cannot disturb a tape on its way home.
  const bool free = State == ControlState::Free;
  if (!free && !(State == ControlState::Snapped && !_blockSnapControl)) return;
  auto* game = Measure_Minigame::Instance.Get();
  const auto point = MiniGameSystem::Input::InputPositionUtil::ScreenToWorldPositionZ(
      data.position, game ? game->MiniGameCamera() : nullptr, _defaultZ);
  // With no point on the plane, both targets keep their last values.
  if (!point) return;
  _calculatedPosition = *point;
  _calculatedPosition.x = engine::Mathf::Clamp(_calculatedPosition.x, -_xClamp, _xClamp);
  _calculatedPosition.y = engine::Mathf::Clamp(_calculatedPosition.y, _downClamp, _upClamp);
  (free ? _targetPositionFree : _targetPositionSnapped) = _calculatedPosition;
}

void Measure_TapeMovement::OnSelected(const PointerData& data) {
  // A press on a hooked tape leaves State alone and just updates the pull target below. The head's
  // collisions come back on here because the end of a measurement turns them off.
  if (State == ControlState::Released) {
    State = ControlState::Free;
    if (_tapeHead) _tapeHead->stopCollision = false;
  }
  CalculateTargetVectors(data);
}

void Measure_TapeMovement::OnDragging(const PointerData& data) { CalculateTargetVectors(data); }

void Measure_TapeMovement::OnRelease() {
  switch (State) {
    case ControlState::Free:
      State = ControlState::Released;
      // Changing the target is enough: Update eases the body home from wherever it was let go.
      _targetPositionFree = _initialPosition;
      break;
    case ControlState::Snapped:
      // The pull target comes back to the body: the tape rolls in, still hooked.
      _targetPositionSnapped = transform()->position();
      break;
    case ControlState::None:
      State = ControlState::Free;
      break;
    case ControlState::Wait:
    case ControlState::Released:
      break;
  }
}

void Measure_TapeMovement::Update() {
  engine::Transform* t = transform();
  const float dt = engine::Time::deltaTime();
  switch (State) {
    case ControlState::Free:
      t->SetPosition(engine::Vec::SmoothDamp(t->position(), _targetPositionFree, velocity, _smoothDampTime, dt));
      if (objectCenter) t->SetRotation(engine::Quat::LookRotation(objectCenter->position() - t->position()));
      break;
    case ControlState::Snapped:
      if (_blockSnapControl) break;
      // Snap zeroed this target, so in local space the body settles on its new parent's origin.
      t->SetLocalPosition(engine::Vec::SmoothDamp(t->localPosition(), _targetPositionFree, velocity, _smoothDampTime, dt));
      t->SetLocalRotation(engine::Quat::Slerp(t->localRotation(), engine::Quat::Euler(_targetRotation), dt * TurnRate));
      if (_tapeHead) {
        const float d = engine::Vec::Distance(t->position(), _targetPositionSnapped);
        // The first 0.1 of pull gives nothing. With _distanceToExtend 1, a finger 2.1 away asks
        // for 2.0, and one 0.05 away is clamped to 0.
        _tapeHead->_targetDistance = engine::Mathf::Clamp((d - 0.1f) * _tapeHead->_distanceToExtend, 0.0f, _tapeHead->_maxDistance);
      }
      break;
    case ControlState::Released:
    case ControlState::None:
      t->SetPosition(engine::Vec::SmoothDamp(t->position(), _targetPositionFree, velocity, _smoothDampTime, dt));
      t->SetLocalRotation(engine::Quat::Slerp(t->localRotation(), engine::Quat::Euler(_initialRotation), dt * TurnRate));
      break;
    case ControlState::Wait:
      break;
  }
}

void Measure_TapeMovement::Snap(bool first, engine::Transform* parent, bool gameCompleted) {
  engine::Ref<Measure_TapeMovement> self(this);
  if (first) {
    _blockSnapControl = true;
    // The pull target starts at the body, so the head does not shoot out before the finger moves
    // again.
    _targetPositionSnapped = transform()->position();
    State = ControlState::Snapped;
    if (_tapeHead) _tapeHead->_targetDistance = 0;
    if (parent) transform()->SetParent(parent, true);
    _targetPositionFree = engine::Vectors::Zero;
    _targetRotation = engine::Vectors::Zero;
    // The same velocity serves world and local easing, so speed left from the free flight must not
    // carry over into the hooked motion.
    velocity = engine::Vectors::Zero;
    engine::Tween::DelayedCall(gameObject(), SnapBlockSeconds, [self] {
      if (self) self->_blockSnapControl = false;
    });
    return;
  }
  if (_tapeHead) {
    _tapeHead->updateGO = false;
    _tapeHead->stopCollision = true;
  }
  // Wait makes Update, the pointer and a release do nothing, so the body stays put until the
  // delayed calls below act.
  State = ControlState::Wait;
  transform()->SetParent(_defaultParent.Get(), true);
  engine::Tween::DelayedCall(gameObject(), RollInAfter, [self] {
    if (!self || !self->_tapeHead) return;
    self->_tapeHead->updateGO = true;
    self->_tapeHead->_targetDistance = 0;
  });
  engine::Tween::DelayedCall(gameObject(), HomeAfter, [self, gameCompleted] {
    if (!self) return;
    // State stays Wait on this path, so Update does not pull against the leaving tween.
    if (gameCompleted) {
      self->Leave();
      return;
    }
    self->_targetPositionFree = self->_initialPosition;
    self->_targetRotation = self->_initialRotation;
    self->velocity = engine::Vectors::Zero;
    self->State = ControlState::Released;
  });
}

void Measure_TapeMovement::Leave() {
  if (_input) _input->gameObject()->SetActive(false);
  engine::Ref<Measure_TapeMovement> self(this);
  // From a home x of -2.5 the tape ends at -5.5, and is switched off there.
  engine::Tween::Move(gameObject(), _initialPosition + engine::Vector3(-LeaveLeft, 0, 0), LeaveSeconds).SetOnComplete([self] {
    if (self) self->gameObject()->SetActive(false);
  });
}

}  // namespace MiniGames::TapeMeasure_Minigame::TapeMeasureScripts
