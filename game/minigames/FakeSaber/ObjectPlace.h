#pragma once
// A place in the box: its ghost (lit while an object of its shape is held), its trigger volume
// (armed then), the node that receives the object, its shape, and whether it is full.
#include "game/minigames/FakeSaber/ObjectPlacesController.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

class ObjectPlace;

// The place's trigger volume, an object of its own.
class ObjectPlaceTrigger : public engine::Behaviour {
 public:
  ObjectPlaceTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<ObjectPlace> _objectPlace;

  // Unbound: the place sets the field itself.
  void Init(ObjectPlace* place) { _objectPlace = place; }
  ObjectPlace* GetObjectPlace() const { return _objectPlace.Get(); }
};

class ObjectPlace : public engine::Behaviour {
 public:
  ObjectPlace() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::GameObject> _ghostObject;
  engine::Ref<ObjectPlaceTrigger> _objectPlaceTrigger;
  engine::Ref<engine::Transform> _placeParent;
  ObjectType _typeOfPlace = ObjectType::Default;
  bool _isFull = false;

  ObjectType TypeOfPlace() const { return _typeOfPlace; }
  bool IsFull() const { return _isFull; }
  engine::Transform* PlaceParent() const { return _placeParent.Get(); }

  void Init() {
    if (_objectPlaceTrigger) _objectPlaceTrigger->_objectPlace = this;
  }
  void PlaceObjectOnThis() { _isFull = true; }
  void Ghost_Show() { SetShown(_ghostObject.Get(), true); }
  void Ghost_Hide() { SetShown(_ghostObject.Get(), false); }
  void Trigger_Activate() { SetShown(_objectPlaceTrigger ? _objectPlaceTrigger->gameObject() : nullptr, true); }
  void Trigger_DeActivate() { SetShown(_objectPlaceTrigger ? _objectPlaceTrigger->gameObject() : nullptr, false); }

 private:
  static void SetShown(engine::GameObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
  }
};

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
