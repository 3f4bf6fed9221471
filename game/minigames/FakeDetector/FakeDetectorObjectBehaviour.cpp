/*
 * Handles the shoe's appearance and the decision gesture. PreInit comes first, because OpenObject
 * tweens to the scale it stores; Initialize later stops the particles and connects the input.
 * OnDrag and Release share _finished, so the first gesture accepted moves the shoe and raises
 * OnDecide, and later ones are ignored.
 */
#include "game/minigames/FakeDetector/FakeDetectorObjectBehaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts {

void FakeDetectorObjectBehaviour::PreInit() {
  // Call this once, before opening: a second call while the shoe is still hidden would store zero
  // as its full scale.
  _initScale = transform()->localScale();
  transform()->SetLocalScale(engine::Vector3(0.0f));
}

void FakeDetectorObjectBehaviour::SetEmission(float rate) {
  for (const auto& particle : _particles)
    if (particle) particle->emission.rateOverTime = engine::MinMaxCurve(rate);
}

void FakeDetectorObjectBehaviour::OpenObject() {
  engine::Ref<FakeDetectorObjectBehaviour> self(this);
  engine::Tween::Scale(gameObject(), _initScale, OpenSeconds).SetEase(engine::Ease::OutBack).SetOnComplete([self] {
    if (self && self->IsHavingObjParticles) self->SetEmission(self->_particleEmissionRates);
  });
}

void FakeDetectorObjectBehaviour::Initialize(MiniGameSystem::Input::GenericInputHandler* inputHandler) {
  if (IsHavingObjParticles) SetEmission(0);
  _inputHandler = inputHandler;
  if (!inputHandler) return;
  inputHandler->gameObject()->SetActive(true);
  // Dropping earlier connections keeps a repeated Initialize from subscribing the handlers twice.
  _input.DisconnectAll();
  _input += inputHandler->OnRelease.Subscribe<&FakeDetectorObjectBehaviour::Release>(this);
  _input += inputHandler->OnDrag.Subscribe<&FakeDetectorObjectBehaviour::OnDrag>(this);
}

void FakeDetectorObjectBehaviour::Dispose() {
  _input.DisconnectAll();
}

void FakeDetectorObjectBehaviour::OnDrag(const PointerData& data) {
  if (_finished) return;
  const float dy = data.delta.y;
  // The limit is exclusive: with an accept value of 20, a dy of 25 throws, -25 takes, and 20 or
  // -10 decides nothing.
  if (dy > _deltaAcceptValue) {
    _finished = true;
    ThrowToCustomer();
    OnDecide.Raise(true);
  } else if (dy < 0 && -dy > _deltaAcceptValue) {
    _finished = true;
    TakeShoe();
    OnDecide.Raise(false);
  }
}

void FakeDetectorObjectBehaviour::Release(const PointerData& data) {
  if (_finished) return;
  _finished = true;
  Dispose();
  const int height = engine::Screen::height();
  // On a screen 2000 high, y = 1000 gives 0.5 and throws, while 999 takes. A height of zero skips
  // the division and counts as taking.
  const bool thrown = height > 0 && data.position.y / static_cast<float>(height) >= 0.5f;
  if (thrown) {
    ThrowToCustomer();
  } else {
    TakeShoe();
  }
  OnDecide.Raise(thrown);
}

void FakeDetectorObjectBehaviour::ThrowToCustomer() {
  if (!_rigidbody || !_targetTransform) return;
  // A kinematic body does not respond to forces, so this has to precede AddForce.
  _rigidbody->isKinematic = false;
  // Normalizing leaves the launch speed to _forceAmount, whatever the distance. Both positions are
  // local, so the shoe and its target need a common parent space.
  const engine::Vector3 direction = engine::Vec::Normalize(_targetTransform->localPosition() - transform()->localPosition());
  _rigidbody->AddForce(direction * _forceAmount, engine::ForceMode::VelocityChange);
}

void FakeDetectorObjectBehaviour::TakeShoe() {
  engine::Tween::MoveZ(gameObject(), transform()->position().z - TakeDistance, TakeSeconds);
}

}  // namespace MiniGames::FakeDetector_Minigame::FakeDetectorScripts
