// A loose object, its trigger volume and its drag.
#include "game/minigames/FakeSaber/PlacableObject.h"

#include "game/framework/input/InputPositionUtil.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeSaber/Controller.h"
#include "game/minigames/FakeSaber/ObjectDrag.h"
#include "game/minigames/FakeSaber/ObjectPlace.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

using MiniGameSystem::Managers::VibrationManager;

// Seats the object only in a free place of its own shape: a Short object touching a Fat place is
// ignored and stays in the hand.
void PlacableObjectTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !_placableObject) return;
  auto* trigger = other->gameObject()->GetComponent<ObjectPlaceTrigger>();
  ObjectPlace* place = trigger ? trigger->GetObjectPlace() : nullptr;
  if (!place || place->IsFull() || place->TypeOfPlace() != _placableObject->TypeOfObject()) return;
  _placableObject->OnPlaced(place);
}

// The controller and its camera must be set before this, because the drag takes the camera from
// Controller::Instance.
void PlacableObject::Init() {
  if (_objectDrag) _objectDrag->Init(this);
  if (_placableObjectTrigger) _placableObjectTrigger->_placableObject = this;
}

void PlacableObject::ActivateInteract() {
  if (_objectDrag) _objectDrag->Control_Activate();
}

void PlacableObject::Physics_Activate() {
  if (!_rigidbody) return;
  _rigidbody->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
  _rigidbody->isKinematic = false;
}

void PlacableObject::Physics_DeActivate() {
  if (!_rigidbody) return;
  _rigidbody->collisionDetectionMode = engine::CollisionDetectionMode::ContinuousSpeculative;
  // Kinematic, the body ignores gravity, so only the drag and the tweens move it.
  _rigidbody->isKinematic = true;
}

void PlacableObject::OnSelected() {
  Physics_DeActivate();
  engine::Ref<PlacableObject> self(this);
  engine::Tween::Rotate(gameObject(), engine::Vector3(0.0f), TurnSeconds).SetEase(engine::Ease::Linear).SetOnComplete([self] {
    // Runs 0.2 s later, when the object may have been dropped or seated. ObjectDrag sets its
    // selected flag only after OnSelected returns, which is early enough for this check.
    if (self && !self->_seated && self->_objectDrag && self->_objectDrag->Selected()) self->ShowTrigger(true);
  });
  if (auto* controller = Controller::Instance.Get()) controller->OnObjectSelected(this);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Selection);
}

void PlacableObject::OnReleased() {
  // Hidden before the fall, so a dropped object cannot seat itself on the way down.
  ShowTrigger(false);
  Physics_Activate();
  if (auto* controller = Controller::Instance.Get()) controller->OnObjectReleased(this);
  VibrationManager::Vibrate(VibrationManager::HapticTypes::MediumImpact);
}

void PlacableObject::OnPlaced(ObjectPlace* place) {
  // Set first, so a turn still running cannot show the trigger again when it ends.
  _seated = true;
  ShowTrigger(false);
  Physics_DeActivate();
  // With the input cut, lifting the finger no longer reaches OnReleased, which would turn the
  // physics back on.
  if (_objectDrag) _objectDrag->Control_DeActivate();
  if (_placeParticle) _placeParticle->SetActive(true);
  engine::Transform* parent = place->PlaceParent();
  // The parent changes before the move starts, since the local zero below is meant in the seat's
  // space.
  if (parent) transform()->SetParent(parent);
  if (_objectModel) engine::Tween::Scale(_objectModel.Get(), engine::Vector3(SeatedModelScale), SeatSeconds).SetEase(engine::Ease::Linear);
  engine::Tween::MoveLocal(gameObject(), engine::Vector3(0.0f), SeatSeconds).SetEase(engine::Ease::Linear);
  engine::Tween::Rotate(gameObject(), parent ? parent->eulerAngles() : engine::Vector3(0.0f), SeatSeconds).SetEase(engine::Ease::Linear);
  if (auto* controller = Controller::Instance.Get()) controller->OnObjectPlaced(this, place);
}

void ObjectDrag::Init(PlacableObject* object) {
  _placableObject = object;
  _inputHandler = object->GetComponent<MiniGameSystem::Input::GenericInputHandler>();
  if (auto* controller = Controller::Instance.Get()) _cam = controller->GameCamera();
  _zPosOnHold = object->transform()->position().z + HoldDepth;
}

void ObjectDrag::Control_Activate() {
  // Old subscriptions go first, so activating twice does not handle each press twice.
  _control.DisconnectAll();
  if (!_inputHandler) return;
  _control += _inputHandler->OnSelect.Subscribe<&ObjectDrag::OnSelect>(this);
  _control += _inputHandler->OnDrag.Subscribe<&ObjectDrag::OnDrag>(this);
  _control += _inputHandler->OnRelease.Subscribe<&ObjectDrag::OnRelease>(this);
}

void ObjectDrag::OnSelect(const PointerData&) {
  if (_selectionFuncIsBusy) return;
  _selectionFuncIsBusy = true;
  if (_placableObject) _placableObject->OnSelected();
  engine::Ref<ObjectDrag> self(this);
  // The 0.35 s outlast the 0.2 s turn, so a new press cannot start a second turn over the first.
  engine::Tween::DelayedCall(gameObject(), BusySeconds, [self] {
    if (self) self->_selectionFuncIsBusy = false;
  });
  _selected = true;
}

void ObjectDrag::OnDrag(const PointerData& pointer) {
  if (!_selected) return;
  const auto point = MiniGameSystem::Input::InputPositionUtil::ScreenToWorldPositionZ(pointer.position, _cam.Get(), _zPosOnHold);
  if (!point) return;
  // A finger at x = 1, y = 0.5 puts the object at x = 0.6, y = 1.8: it stops at the edge and lifts
  // off the ground as soon as it is dragged.
  transform()->SetPosition(
      engine::Vector3(engine::Mathf::Clamp(point->x, _minX, _maxX), engine::Mathf::Clamp(point->y, _minY, _maxY), _zPosOnHold));
}

void ObjectDrag::OnRelease(const PointerData&) {
  if (!_selected) return;
  if (_placableObject) _placableObject->OnReleased();
  _selected = false;
}

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
