/*
 * Splits the work between input handlers, which set targets and effects, and Update, which moves
 * the tool towards those targets. The flag updateGo gates both: it turns true by the delayed call
 * in Init and false in Deactivate, and input outside that span is ignored. SetParticle is
 * independent of Init, as the gameplay chooses the particles before the rub stage begins.
 */
#include "game/minigames/Fakeantics/Fakeantics_RubberMovement.h"

#include <cmath>

#include "game/minigames/Fakeantics/Fakeantics_Input.h"
#include "game/minigames/Fakeantics/Fakeantics_Stage.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::Fakeantics {

void Fakeantics_RubberMovement::Init(Fakeantics_RubStage* stage, Fakeantics_InputRatio* input) {
  _stage = stage;
  _connections.DisconnectAll();
  if (input) {
    _connections += input->OnSelected.Subscribe<&Fakeantics_RubberMovement::SelectObject>(this);
    _connections += input->OnRelease.Subscribe<&Fakeantics_RubberMovement::ReleaseObject>(this);
    _connections += input->OnDragging.Subscribe<&Fakeantics_RubberMovement::DragObject>(this);
  }
  // The rest position is read from the transform, so Init must run while the tool still stands
  // there. Making it the target too keeps the tool still until the first drag that counts.
  _initialPos = _targetPos = transform()->localPosition();
  if (_rotationObject) _initialRotation = _targetRot = _rotationObject->localEulerAngles();
  engine::Ref<Fakeantics_RubberMovement> self(this);
  engine::Tween::DelayedCall(gameObject(), LiveAfter, [self] {
    if (self) self->updateGo = true;
  });
  if (_detector) _connections += _detector->AnimEventOccuredNonParam.Subscribe<&Fakeantics_RubberMovement::ShowParticles>(this);
}

void Fakeantics_RubberMovement::SetParticle(int index) {
  _particles = index >= 0 && static_cast<std::size_t>(index) < _particlesList.size() ? _particlesList[static_cast<std::size_t>(index)]
                                                                                      : engine::Ref<engine::ParticleSystem>();
}

void Fakeantics_RubberMovement::SelectObject(const engine::Vector2&) {
  if (!updateGo) return;
  _firstClick = true;
  if (_particles) _particles->Play();
  if (_painter) _painter->SetActive(true);
  if (_animator) {
    // Clears a "Stop" still pending from a quick release, which could otherwise cut the new "Play"
    // short; ReleaseObject does the reverse.
    _animator->ResetTrigger("Stop");
    _animator->SetTrigger("Play");
  }
}

void Fakeantics_RubberMovement::DragObject(const engine::Vector2& ratio) {
  // A finger already down when the tool goes live moves nothing until a press has counted.
  // _firstClick stays set afterwards, so this matters only before the first such press.
  if (!updateGo || !_firstClick) return;
  const float mx = (_leftPos + _rightPos) / 2;
  const float my = (_downPos + _upPos) / 2;
  // Scales the ratio around the middle of the bounds: with left -2 and right 4 the middle is 1 and
  // the half width 3, so a ratio of 0.5 gives x 2.5 and -1 gives -2.
  _targetPos = engine::Vector3(mx + ratio.x * std::fabs(_rightPos - mx), my + ratio.y * std::fabs(_upPos - my), _initialPos.z + _holdZ);
  _ratioX = ratio.x;
  _ratioY = ratio.y;
  Tilt();
}

void Fakeantics_RubberMovement::Tilt() {
  const float ml = (_rotationClampL + _rotationClampR) / 2;
  const float md = (_rotationClampD + _rotationClampU) / 2;
  // Vertical deflection turns about x and horizontal about y, the latter with its sign reversed:
  // with the default clamps of 20 either way, ratios of 0.5 and 0.5 give 10 and -10 degrees.
  _targetRot = engine::Vector3(md + _ratioY * std::fabs(_rotationClampD - md), ml - _ratioX * std::fabs(_rotationClampL - ml), 0);
}

void Fakeantics_RubberMovement::Update() {
  if (!updateGo) return;
  // The smoothing carries velocity from frame to frame, so it is a member and not a local. The
  // tilt below is applied directly, without smoothing.
  transform()->SetLocalPosition(engine::Vec::SmoothDamp(transform()->localPosition(), _targetPos, velocity, _smoothDampTime, engine::Time::deltaTime()));
  if (_rotationObject) _rotationObject->SetLocalEulerAngles(_targetRot);
}

void Fakeantics_RubberMovement::ReleaseObject() {
  if (!updateGo) return;
  _targetPos = _initialPos;
  if (_particles) _particles->Stop();
  if (_painter) _painter->SetActive(false);
  if (_animator) {
    _animator->ResetTrigger("Play");
    _animator->SetTrigger("Stop");
  }
  // May call back into this object: when the rub counts as done, the stage calls Deactivate, and
  // updateGo is false from here on.
  if (_stage) _stage->RubberReleased();
  _ratioX = _ratioY = 0;
  Tilt();
}

void Fakeantics_RubberMovement::Deactivate() {
  updateGo = false;
  if (_particles) _particles->Stop();
  if (_animator) {
    _animator->ResetTrigger("Play");
    _animator->SetTrigger("Stop");
  }
  // The delayed call needs only the animator, so it holds a Ref to that and tests it when it
  // fires.
  engine::Ref<engine::Animator> animator(_animator.Get());
  engine::Tween::DelayedCall(gameObject(), ExitAfter, [animator] {
    if (animator) animator->SetTrigger("Exit");
  });
}

void Fakeantics_RubberMovement::ShowParticles() {
  if (_particles) _particles->Play();
}

}  // namespace MiniGames::Fakeantics
