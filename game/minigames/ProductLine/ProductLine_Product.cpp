/*
 * Carries a product through its cycle of tap, flight, shredding and return. InitializeObject must
 * come first, as it stores the shredder, body, parent and return position. A tap on a fake starts
 * a rise, whose end starts the flight into a slot, whose end raises Shredded and schedules the
 * respawn. Reaching the end of the line skips straight to the respawn.
 */
#include "game/minigames/ProductLine/ProductLine_Product.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/ProductLine/ProductLine_Shredder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/tween/Tween.h"

using MiniGameSystem::Managers::VibrationManager;

void ProductLine_Product::InitializeObject(MiniGames::ProductLine::ProductLine_Shredder* shredder, const engine::Vector3& respawnPosition) {
  _shredder = shredder;
  _respawnPosition = respawnPosition;
  _initialParent = transform()->parent();
  _body = GetComponent<engine::Rigidbody>();
}

void ProductLine_Product::OnObjectSelected(const PointerData&) {
  if (disableInput || !isFake) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  // Kinematic, so physics does not pull against the tweens; Respawn undoes it.
  if (_body) _body->isKinematic = true;
  disableInput = true;
  engine::Transform* slot = _shredder ? _shredder->ReturnAvailableShredTransform() : nullptr;
  // The world position is kept, so nothing jumps, and the flight can then aim at local zero, the
  // slot itself.
  if (slot) transform()->SetParent(slot, true);
  if (_body) _body->velocity = engine::Vector3(0.0f);
  engine::Ref<ProductLine_Product> self(this);
  engine::Tween::Move(gameObject(), transform()->position() + engine::Vector3(0, RiseHeight, 0), RiseSeconds).SetOnComplete([self] {
    if (self) self->GoToShredder();
  });
}

// Turns and flies at once; the turn takes 0.4 seconds and the flight 0.45, so the product is fully
// turned on arrival.
void ProductLine_Product::GoToShredder() {
  engine::Tween::Rotate(gameObject(), ShredEuler, TurnSeconds);
  engine::Ref<ProductLine_Product> self(this);
  engine::Tween::MoveLocal(gameObject(), engine::Vector3(0.0f), FlySeconds).SetEase(engine::Ease::InOutQuad).SetOnComplete([self] {
    if (!self) return;
    if (self->_objectAnimator) self->_objectAnimator->SetTrigger("Shred");
    // Raised before the respawn is scheduled: on the winning shred the level calls StopInput from
    // here, and the later respawn then keeps input off.
    self->Shredded.Raise();
    self->RespawnObject(engine::Random::Range(MinRespawnDelay, MaxRespawnDelay));
  });
}

void ProductLine_Product::RespawnObject(float delay) {
  // One way back at a time: a flight still under way or an earlier respawn is dropped.
  engine::Tween::Cancel(gameObject());
  if (delay <= 0) {
    Respawn();
    return;
  }
  engine::Ref<ProductLine_Product> self(this);
  engine::Tween::DelayedCall(gameObject(), delay, [self] {
    if (self) self->Respawn();
  });
}

void ProductLine_Product::Respawn() {
  if (_body) _body->isKinematic = false;
  // Stays disabled if StopInput ran while the product was away.
  disableInput = _inputStopped;
  transform()->SetParent(_initialParent.Get(), true);
  transform()->SetLocalEulerAngles(engine::Vector3(engine::Random::Range(-MaxRespawnAngle, MaxRespawnAngle), 0,
                                                   engine::Random::Range(-MaxRespawnAngle, MaxRespawnAngle)));
  if (_objectAnimator) _objectAnimator->SetTrigger("Idle");
  // Set in world space after reparenting, because the line keeps moving: after 10 seconds at speed
  // 1.2 it is 12 units along.
  transform()->SetPosition(_respawnPosition);
}

void ProductLine_Product::StopInput() {
  _inputStopped = true;
  disableInput = true;
}

// Real and fake products alike return at once, with no delay.
void ProductLine_Product::OnTriggerEnter(engine::Collider* other) {
  if (other && other->gameObject()->layer == EndOfLineLayer) RespawnObject(0);
}
