#pragma once
// A loose object: held, its physics is off and it turns upright (its trigger volume shows when
// the turn ends, if it is still held); released, it falls; seated in a free place of its shape
// it becomes the place's and grows into it.
#include "game/minigames/FakeSaber/ObjectPlacesController.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

class ObjectDrag;
class ObjectPlace;
class PlacableObject;

// The object's trigger volume, an object of its own.
class PlacableObjectTrigger : public engine::Behaviour {
 public:
  PlacableObjectTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<PlacableObject> _placableObject;

  // Unbound: the object sets the field itself.
  void Init(PlacableObject* object) { _placableObject = object; }
  void OnTriggerEnter(engine::Collider* other) override;
};

class PlacableObject : public engine::Behaviour {
 public:
  static constexpr float TurnSeconds = 0.2f, SeatSeconds = 0.5f, SeatedModelScale = 1.85f;

  PlacableObject() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<ObjectDrag> _objectDrag;
  engine::Ref<PlacableObjectTrigger> _placableObjectTrigger;
  engine::Ref<engine::GameObject> _objectModel;
  engine::Ref<engine::GameObject> _placeParticle;
  engine::Ref<engine::Rigidbody> _rigidbody;
  ObjectType _typeOfObject = ObjectType::Default;

  ObjectType TypeOfObject() const { return _typeOfObject; }

  void Init();
  void ActivateInteract();
  void OnSelected();
  void OnReleased();
  void OnPlaced(ObjectPlace* place);
  void Physics_Activate();
  void Physics_DeActivate();

  bool Seated() const { return _seated; }

 private:
  void ShowTrigger(bool shown) {
    if (_placableObjectTrigger) _placableObjectTrigger->gameObject()->SetActive(shown);
  }

  bool _seated = false;
};

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
