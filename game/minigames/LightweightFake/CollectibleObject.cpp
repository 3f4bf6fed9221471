/*
 * Takes an item from the suitcase to the magnet. CollectibleTrigger reacts to the tool's zone,
 * switches itself off, starts the item's flight and registers the item with the tool. The flight
 * is a per-frame subscription that eases the item toward its slot until it is disconnected.
 */
#include "game/minigames/LightweightFake/CollectibleObject.h"

#include "game/minigames/LightweightFake/ToolParts.h"
#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts {

void CollectibleObject::GetToMagnet_Activate(engine::Transform* slot) {
  _onMagnetPos = slot;
  _flight.DisconnectAll();
  _flight += OnUpdate.Subscribe<&CollectibleObject::GetToMagnet_Update>(this);
}

void CollectibleObject::GetToMagnet_Update() {
  if (!_onMagnetPos) return;
  // At 60 frames a second the first step covers 5/60, about 8% of the gap, and at speed 40 about
  // 67%; the clamp keeps a long frame from overshooting.
  const float t = engine::Mathf::Clamp01(engine::Time::deltaTime() * _lerpSpeed);
  engine::Transform* self = transform();
  self->SetPosition(engine::Vec::Lerp(self->position(), _onMagnetPos->position(), t));
  self->SetRotation(engine::Quat::Lerp(self->rotation(), _onMagnetPos->rotation(), t));
  // Grows per frame, not per second: 70 frames take it from 5 to 40, and a new flight does not
  // reset it.
  if (_lerpSpeed < MaxLerpSpeed) _lerpSpeed += LerpSpeedGrowth;
}

void CollectibleObject::Trigger_DeActivate() {
  if (_collectibleTrigger) _collectibleTrigger->gameObject()->SetActive(false);
}

void CollectibleObject::Physics_Activate() {
  if (_sphereCollider) _sphereCollider->SetEnabled(true);
  if (_rigidbody) _rigidbody->isKinematic = false;
}

void CollectibleObject::Physics_DeActivate() {
  if (_rigidbody) _rigidbody->isKinematic = true;
  if (_sphereCollider) _sphereCollider->SetEnabled(false);
}

void CollectibleTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !_collectibleObject) return;
  auto* tool = other->gameObject()->GetComponent<ToolTrigger>();
  if (!tool) return;
  engine::Transform* slot = tool->OnMagnetPos();
  // Leaving before the trigger is switched off keeps the item pickable when no slot is free.
  if (!slot) return;
  _collectibleObject->Trigger_DeActivate();
  _collectibleObject->GetToMagnet_Activate(slot);
  tool->RegisterCollectibleObjectToMagnet(_collectibleObject.Get());
}

}  // namespace MiniGames::LightweightFakes_Minigame::LightweightFakesScripts
