/*
 * Turns d-pad events into a position and yaw for the bottle, and trigger contacts into foamed
 * spots. Init subscribes to the d-pad and the animation detector, and updateGo then gates the
 * press, drag and release handlers and Update. Each release is passed to the stage, which may
 * answer by calling Deactivate from inside that same call. Spots report their foam to the stage
 * themselves, so the bottle keeps no count.
 */
#include "game/minigames/FakeJewel/FakeJewel_FisfisBehaviour.h"

#include <cmath>

#include "game/framework/animation/AnimEventTriggerDetector.h"
#include "game/minigames/FakeJewel/FakeJewel_InputManager.h"
#include "game/minigames/FakeJewel/FakeJewel_ParticableObjects.h"
#include "game/minigames/FakeJewel/FakeJewel_Level.h"
#include "game/minigames/FakeJewel/FakeJewel_Stage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeJewel {

void FakeJewel_FisfisBehaviour::Init(FakeJewel_FisfisStage* stage) {
  if (_input && !_subscribed) {
    _input->OnSelected.Subscribe<&FakeJewel_FisfisBehaviour::SelectObject>(this);
    _input->OnRelease.Subscribe<&FakeJewel_FisfisBehaviour::ReleaseObject>(this);
    _input->OnDragging.Subscribe<&FakeJewel_FisfisBehaviour::DragObject>(this);
  }
  // The local pose at this moment becomes the rest position, so the bottle must already stand
  // where a release should return it.
  _initialPos = _targetPos = transform()->localPosition();
  if (_rotationObject) _initialRotation = _targetRotation = _rotationObject->localEulerAngles();
  engine::Ref<FakeJewel_FisfisBehaviour> self(this);
  // The callback holds a Ref and tests it, because the bottle may be gone when the delay ends.
  engine::Tween::DelayedCall(gameObject(), InputDelay, [self] {
    if (self) self->updateGo = true;
  });
  if (_detector && !_subscribed) _detector->AnimEventOccuredNonParam.Subscribe<&FakeJewel_FisfisBehaviour::ShowBubbles>(this);
  // Set only after both subscription blocks have tested it; a second Init then adds no duplicate
  // handlers, and OnDestroy knows there is something to undo.
  _subscribed = true;
  _stage = stage;
}

void FakeJewel_FisfisBehaviour::OnDestroy() {
  if (!_subscribed) return;
  if (_input) {
    _input->OnSelected.Unsubscribe<&FakeJewel_FisfisBehaviour::SelectObject>(this);
    _input->OnRelease.Unsubscribe<&FakeJewel_FisfisBehaviour::ReleaseObject>(this);
    _input->OnDragging.Unsubscribe<&FakeJewel_FisfisBehaviour::DragObject>(this);
  }
  if (_detector) _detector->AnimEventOccuredNonParam.Unsubscribe<&FakeJewel_FisfisBehaviour::ShowBubbles>(this);
}

void FakeJewel_FisfisBehaviour::Deactivate() {
  // Stops Update and the d-pad handlers at once, so the bottle holds its place until "Exit" is
  // triggered half a second later.
  updateGo = false;
  if (_fisfisses) _fisfisses->Stop();
  if (_bubbles) _bubbles->Stop();
  engine::Ref<FakeJewel_FisfisBehaviour> self(this);
  engine::Tween::DelayedCall(gameObject(), ExitDelay, [self] {
    if (self && self->_anim) self->_anim->SetTrigger("Exit");
  });
}

void FakeJewel_FisfisBehaviour::SelectObject(const engine::Vector3&) {
  if (!updateGo) return;
  // Drags are ignored until a press arrives with updateGo set, so a finger already down during the
  // first second has to press again.
  _firstClick = true;
  if (_anim) {
    // Clears the opposite trigger first, so a "Stop" left pending does not compete with the new
    // "Play".
    _anim->ResetTrigger("Stop");
    _anim->SetTrigger("Play");
  }
}

void FakeJewel_FisfisBehaviour::DragObject(const engine::Vector3& ratio) {
  if (!updateGo || !_firstClick) return;
  // The ratio scales half the box around its middle: with _leftPos = -1 and _rightPos = 3, the
  // middle is 1 and the half width 2, so a ratio of 0.5 gives x = 2.
  const float midX = (_leftPos + _rightPos) / 2, midY = (_downPos + _upPos) / 2;
  _targetPos.x = midX + ratio.x * std::abs(_rightPos - midX);
  _targetPos.y = midY + ratio.y * std::abs(_upPos - midY);
  _targetPos.z = transform()->localPosition().z;
  _ratioX = ratio.x;
  // Full right (ratio 1) gives a yaw of 155 degrees, full left gives 205.
  _targetRotation = engine::Vector3(0, RestYaw - TiltDegrees * _ratioX, 0);
}

void FakeJewel_FisfisBehaviour::ReleaseObject() {
  if (!updateGo) return;
  _targetPos = _initialPos;
  if (_fisfisses) _fisfisses->Stop();
  if (_bubbles) _bubbles->Stop();
  if (_anim) {
    _anim->ResetTrigger("Play");
    _anim->SetTrigger("Stop");
  }
  // May run Deactivate before returning; updateGo is then false, and the targets set here are no
  // longer followed.
  if (_stage) _stage->FisfisReleased();
  _ratioX = 0;
  _targetRotation = engine::Vector3(0, RestYaw, 0);
}

void FakeJewel_FisfisBehaviour::ShowBubbles() {
  if (_fisfisses) _fisfisses->Play();
  if (_bubbles) _bubbles->Play();
}

void FakeJewel_FisfisBehaviour::Update() {
  if (!updateGo) return;
  transform()->SetLocalPosition(
      engine::Vec::SmoothDamp(transform()->localPosition(), _targetPos, velocity, _smoothDampTime, engine::Time::deltaTime()));
  // Only the position is smoothed; the yaw is applied directly.
  if (_rotationObject) _rotationObject->SetLocalEulerAngles(_targetRotation);
}

void FakeJewel_FisfisBehaviour::OnTriggerEnter(engine::Collider* other) {
  // The layer test drops other colliders before the component lookup. A spot entered again ignores
  // the repeat itself.
  if (!other || other->gameObject()->layer != SpotLayer) return;
  if (auto* spot = other->gameObject()->GetComponent<FakeJewel_ParticableObjects>()) spot->ShowBubbles();
}

}  // namespace MiniGames::FakeJewel
