#pragma once
// One item of the suitcase: its pick-up trigger (on its own object), its body and sphere
// collider (off until it is dropped), and its flight toward the magnet slot it was given,
// run on its own per-frame event while it follows.
#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/ScopedConnections.h"
#include "platform/engine/Transform.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

class CollectibleTrigger;

class CollectibleObject : public engine::Behaviour {
 public:
  static constexpr float MaxLerpSpeed = 40;
  static constexpr float LerpSpeedGrowth = 0.5f;

  CollectibleObject() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::Ref<engine::GameObject> _modelParent;
  engine::Ref<CollectibleTrigger> _collectibleTrigger;
  engine::Ref<engine::Rigidbody> _rigidbody;
  engine::Ref<engine::SphereCollider> _sphereCollider;
  engine::Ref<engine::Transform> _onMagnetPos;
  float _lerpSpeed = 5;

  engine::OwnedEvent<CollectibleObject> OnUpdate;

  void GetToMagnet_Activate(engine::Transform* slot);
  void GetToMagnet_DeActivate() { _flight.DisconnectAll(); }
  void Trigger_DeActivate();
  void Physics_Activate();
  void Physics_DeActivate();
  bool Following() const { return _flight.Count() > 0; }

  void Update() override { OnUpdate.Raise(); }

 private:
  void GetToMagnet_Update();

  engine::ScopedConnections _flight;
};

// The item's pick-up trigger: a contact with the tool's collect zone puts the item on the
// magnet's next free slot; with every slot taken it is ignored and the item stays pickable.
class CollectibleTrigger : public engine::Behaviour {
 public:
  CollectibleTrigger() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<CollectibleObject> _collectibleObject;

  void OnTriggerEnter(engine::Collider* other) override;
};

// Marks the colliders of the area where the tool drops what its magnet holds.
class CollectionAreaTrigger : public engine::Behaviour {
 public:
  CollectionAreaTrigger() { SetFrameCallbacks(engine::CallbackNone); }
};

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
