/*
 * Runs the knife as a state machine on _stage. MakeKnifeReady flies it to the first pose, a press
 * starts a tween downwards, and its end slices and sends the knife to the next pose or home.
 * Contact on the way down either starts a haptic or breaks the knife. Stages advance in tween
 * callbacks, and presses and releases are ignored on the table and in flight.
 */
#include "game/minigames/CakeOrReal/CakeOrRealKnifeBehaviour.h"

#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/CakeOrReal/CakeOrRealObjectBehaviour.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

using MiniGameSystem::Managers::VibrationManager;

void CakeOrRealKnifeBehaviour::Initialize(GenericInputHandler* inputHandler) {
  if (_tablePos) {
    transform()->SetPosition(_tablePos->position());
    transform()->SetEulerAngles(_tablePos->eulerAngles());
  }
  _stage = Stage::OnTable;
  if (inputHandler) {
    inputHandler->OnSelect.Subscribe<&CakeOrRealKnifeBehaviour::OnSelect>(this);
    inputHandler->OnRelease.Subscribe<&CakeOrRealKnifeBehaviour::OnRelease>(this);
  }
  if (SliceHandler) SliceHandler->OnSliceShown.Subscribe<&CakeOrRealKnifeBehaviour::SliceShown>(this);
}

// Takes the same handler that Initialize was given, since the subscriptions were made on it.
void CakeOrRealKnifeBehaviour::Dispose(GenericInputHandler* inputHandler) {
  if (SliceHandler) SliceHandler->OnSliceShown.Unsubscribe<&CakeOrRealKnifeBehaviour::SliceShown>(this);
  if (inputHandler) {
    inputHandler->OnSelect.Unsubscribe<&CakeOrRealKnifeBehaviour::OnSelect>(this);
    inputHandler->OnRelease.Unsubscribe<&CakeOrRealKnifeBehaviour::OnRelease>(this);
  }
}

void CakeOrRealKnifeBehaviour::FlyTo(engine::Transform* pose, float seconds, Stage then) {
  if (!pose) return;
  engine::Tween::Rotate(gameObject(), pose->eulerAngles(), seconds);
  engine::Ref<CakeOrRealKnifeBehaviour> self(this);
  engine::Tween::Move(gameObject(), pose->position(), seconds).SetOnComplete([self, then] {
    // Turn and move last equally long, so the end of the move alone sets the stage. The check
    // keeps Broken final: a late landing can't bring the knife back into play.
    if (self && self->_stage != Stage::Broken) self->_stage = then;
  });
}

void CakeOrRealKnifeBehaviour::MakeKnifeReady(CakeOrRealObjectBehaviour* object) {
  if (_stage == Stage::Broken) return;
  _currentObJ = object;
  _stage = Stage::ChangingPos;
  FlyTo(_targetStart1.Get(), PoseSeconds, Stage::OnStage1);
}

void CakeOrRealKnifeBehaviour::OnSelect(const PointerData&) {
  // A broken knife makes no stroke.
  if (IgnoresInput() || _stage == Stage::Broken) return;
  // The lift of an earlier release may still be running and would pull y up against the new
  // stroke.
  engine::Tween::Cancel(gameObject());
  _cutReady = true;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::SoftImpact);
  engine::Ref<CakeOrRealKnifeBehaviour> self(this);
  engine::Tween::MoveY(gameObject(), _targetReachY, StrokeSeconds).SetOnComplete([self] {
    if (self) self->StrokeReachedBottom();
  });
}

void CakeOrRealKnifeBehaviour::OnRelease(const PointerData&) {
  // After a full stroke the stage is already ChangingPos, so letting go then doesn't cancel the
  // flight to the next pose.
  if (IgnoresInput()) return;
  // Cancelling also drops the stroke's completion callback, which is why a stroke released early
  // cuts nothing.
  engine::Tween::Cancel(gameObject());
  VibrationManager::StopContinuousHaptic();
  _cutReady = false;
  if (_stage == Stage::Broken) return;
  engine::Transform* start = _stage == Stage::OnStage2 ? _targetStart2.Get() : _targetStart1.Get();
  if (start) engine::Tween::MoveY(gameObject(), start->position().y, StrokeSeconds);
}

void CakeOrRealKnifeBehaviour::OnTriggerEnter(engine::Collider* other) {
  // Clearing _cutReady at the first sliceable contact makes later contacts in the same stroke
  // count for nothing.
  if (!other || !_cutReady || !other->gameObject()->CompareTag(::SliceHandler::SliceableTag)) return;
  _cutReady = false;
  // With no current object the knife breaks, just as it does on a real one.
  if (_currentObJ && _currentObJ->IsCake)
    VibrationManager::ContinuousHaptic(0.15f, 0.3f, 1.0f, this, true);
  else
    KnifeBroken();
}

void CakeOrRealKnifeBehaviour::StrokeReachedBottom() {
  // The stroke of a broken knife was cancelled; should one still arrive, it cuts nothing.
  if (_stage == Stage::Broken) return;
  // The cut is made at the bottom of the stroke, not at contact, so a release halfway leaves the
  // cake whole.
  if (SliceHandler && _currentObJ && _currentObJ->Obj) SliceHandler->Slice(_currentObJ->Obj->gameObject(), _currentObJ.Get());
  VibrationManager::StopContinuousHaptic();
  if (_stage == Stage::OnStage1) {
    _stage = Stage::ChangingPos;
    FlyTo(_targetStart2.Get(), PoseSeconds, Stage::OnStage2);
  } else if (_stage == Stage::OnStage2) {
    _cutReady = false;
    _stage = Stage::ChangingPos;
    // The flight home ends in ChangingPos, so presses stay ignored until MakeKnifeReady is called
    // for the next cake.
    FlyTo(_tablePos.Get(), HomeSeconds, Stage::ChangingPos);
  }
}

void CakeOrRealKnifeBehaviour::KnifeBroken() {
  if (_stage == Stage::Broken) return;
  _stage = Stage::Broken;
  // The stroke ends where the blade met the object.
  engine::Tween::Cancel(gameObject());
  _cutReady = false;
  if (_knifeBrokenParent) _knifeBrokenParent->SetActive(true);
  if (_knifeBody) _knifeBody->SetActive(false);
  for (const auto& part : _knifeParts) {
    if (!part) continue;
    part->isKinematic = false;
    part->AddExplosionForce(ExplosionForce, part->transform()->position(), ExplosionRadius);
  }
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Failure);
  // Raised last, because the level answers by disposing of the knife and ending; stage and tweens
  // are settled by then.
  OnKnifeBroken.Raise();
}

void CakeOrRealKnifeBehaviour::SliceShown() {
  engine::Ref<CakeOrRealKnifeBehaviour> self(this);
  engine::Tween::DelayedCall(gameObject(), SliceShownDelay, [self] {
    if (self) self->OnSliceShown.Raise();
  });
}

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
