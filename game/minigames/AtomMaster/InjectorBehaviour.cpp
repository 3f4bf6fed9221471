/*
 * Runs one injection as a small state machine over _injecting and _paused. A trigger contact
 * starts it, the tween's end clears it through Completed, and release and press stop and restart
 * it in between. The blend shape's weight is the only record of progress: a restart reads it back
 * to work out the time left. While _injecting is set, paused or not, the controller stays off and
 * no aiming is done.
 */
#include "game/minigames/AtomMaster/InjectorBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Physics.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {

// Longer than any injection (1.5 s at most), so the haptic ends by StopContinuousHaptic and not by
// itself.
constexpr float ContinuousSeconds = 99;

}  // namespace

void InjectorBehaviour::Start() {
  _initialRotation = transform()->rotation();
  if (auto* input = _injectorController ? _injectorController->InputManager() : nullptr) {
    _connections += input->OnSelect.Subscribe<&InjectorBehaviour::OnSelect>(this);
    _connections += input->OnRelease.Subscribe<&InjectorBehaviour::OnRelease>(this);
  }
  _hits.fill(nullptr);
}

float InjectorBehaviour::Weight() const { return _mesh ? _mesh->GetBlendShapeWeight(InjectionShape) : 0.0f; }

void InjectorBehaviour::Aim() {
  engine::Transform* t = transform();
  const engine::Vector3 at = t->position();
  engine::Quaternion target = _initialRotation;
  if (engine::Physics::OverlapSphereNonAlloc(at, AimRadius, _hits, _atomLayers) > 0) {
    engine::Vector3 look = _hits[0]->transform()->position() - at;
    look.y = 0;
    engine::Vector3 euler = engine::Quat::EulerAngles(engine::Quat::LookRotation(look));
    euler.x = FacedXAngle;
    target = engine::Quat::Euler(euler);
  }
  // A share of the angle still left, so the turn slows down: 90 degrees off becomes 60, then 40.
  t->SetRotation(engine::Quat::Slerp(t->rotation(), target, TurnShare));
}

void InjectorBehaviour::OnTriggerEnter(engine::Collider* other) {
  auto* atom = other ? other->GetComponent<AtomBehaviour>() : nullptr;
  if (!atom || atom->Injected()) return;
  _currentAtom = atom;
  _injecting = true;
  atom->ScaleUp();
  VibrationManager::TransientVibration(0.75f, 0.15f);
  StartInjection();
}

void InjectorBehaviour::StartInjection() {
  _injecting = true;
  _paused = false;
  // Drags still move the controller's target meanwhile; once enabled again, the injector springs
  // to wherever it was left.
  if (_injectorController) _injectorController->SetEnabled(false);
  if (_splash) _splash->Play();
  const float from = Weight();
  // Keeps the pace the same after a pause: resumed at weight 40, it takes 0.6 * 1.5 = 0.9 s.
  const float seconds = (FullWeight - from) / FullWeight * FullInjectionSeconds;
  if (_currentAtom) _currentAtom->OnInjection(seconds);
  engine::Ref<InjectorBehaviour> self(this);
  engine::Ref<engine::SkinnedMeshRenderer> mesh(_mesh.Get());
  engine::Tween::Value(gameObject(), from, FullWeight, seconds, [mesh](float w) {
    if (mesh) mesh->SetBlendShapeWeight(InjectionShape, w);
  }).SetOnComplete([self] {
    if (self) self->Completed();
  });
  if (_pusher) engine::Tween::MoveLocalY(_pusher.Get(), PusherInjectedY, seconds);
  VibrationManager::ContinuousHaptic(0.22f, 1.0f, ContinuousSeconds, this, false);
}

void InjectorBehaviour::Completed() {
  if (_injectorController) _injectorController->SetEnabled(true);
  // Cleared so that a release during the short reset no longer reaches StopInjection, which would
  // cancel the reset's tweens halfway.
  _injecting = false;
  VibrationManager::TransientVibration(0.6f, 0.6f);
  Reset();
}

void InjectorBehaviour::Reset() {
  if (_splash) _splash->Stop();
  engine::Ref<engine::SkinnedMeshRenderer> mesh(_mesh.Get());
  engine::Tween::Value(gameObject(), FullWeight, 0.0f, ResetSeconds, [mesh](float w) {
    if (mesh) mesh->SetBlendShapeWeight(InjectionShape, w);
  });
  if (_pusher) engine::Tween::MoveLocalY(_pusher.Get(), PusherRestY, ResetSeconds);
  VibrationManager::StopContinuousHaptic();
}

void InjectorBehaviour::StopInjection() {
  _paused = true;
  VibrationManager::StopContinuousHaptic();
  if (_splash) _splash->Stop();
  // Leaves the weight where it got to, for StartInjection to go on from.
  engine::Tween::Cancel(gameObject());
  if (_pusher) engine::Tween::Cancel(_pusher.Get());
  if (_currentAtom) engine::Tween::Cancel(_currentAtom->gameObject());
}

void InjectorBehaviour::OnSelect(const PointerData&) {
  // Only a paused injection goes on: one that runs (it began after the finger lifted) would
  // be started twice and its atom counted twice.
  if (_injecting && _paused) StartInjection();
}

void InjectorBehaviour::OnRelease(const PointerData&) {
  if (_injecting) StopInjection();
}

}  // namespace MiniGames::AtomMaster_Minigame::AtomMasterScripts
