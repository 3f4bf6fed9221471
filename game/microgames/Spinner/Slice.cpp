/*
 * Plays the selected slice's show on unscaled time and pays out partway through. A Slice moves to
 * the front, raises its win, goes back and then calls onFinishedAction. A MainSlice can play an
 * animator clip instead and pay when the clip's finish event arrives. The payout reads _money at
 * that moment, so SetRewObject has to be called before it.
 */
#include "game/microgames/Spinner/Slice.h"

#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

using engine::Tween;
using Managers::VibrationManager;

void Slice::CancelTweens() {
  _moveTween.Cancel(false);
  _scaleTween.Cancel(false);
  _rotateTween.Cancel(false);
  _delayTween.Cancel(false);
}

void Slice::OnSelected(Action onFinished) {
  onFinishedAction = std::move(onFinished);
  // MyReset returns the slice to this pose, so it is recorded before the new tweens start moving
  // it.
  _beforePos = transform()->position();
  _beforeRot = transform()->eulerAngles();
  CancelTweens();
  auto* self = gameObject();
  _rotateTween = LTweenExtension::GetWrapped(
      Tween::Rotate(self, engine::Vector3(0), StepSeconds).SetIgnoreTimeScale(true), self);
  _scaleTween = LTweenExtension::GetWrapped(
      Tween::Scale(self, engine::Vector3(SelectedScale), StepSeconds).SetIgnoreTimeScale(true), self);
  // The callbacks hold a Ref instead of this, so the chain stops quietly if the slice is destroyed
  // while waiting.
  engine::Ref<Slice> ref(this);
  _moveTween = LTweenExtension::GetWrapped(
      Tween::Move(self, FrontPoint, StepSeconds).SetIgnoreTimeScale(true).SetOnComplete([ref] {
        if (!ref) return;
        VibrationManager::StopAllHaptics();
        ref->InvokeSliceGot(ref->_money);
        // Listeners to the win may destroy the slice, so it is tested again before use.
        if (!ref) return;
        // Counted in steps of StepSeconds from selection, the win comes at 1, the way back starts
        // at 2, and onFinishedAction runs at 3, as the slice arrives.
        ref->_delayTween = LTweenExtension::GetWrapped(
            Tween::DelayedCall(ref->gameObject(), StepSeconds, [ref] {
              if (!ref) return;
              ref->MyReset();
              ref->_delayTween = LTweenExtension::GetWrapped(
                  Tween::DelayedCall(ref->gameObject(), StepSeconds, [ref] {
                    if (ref && ref->onFinishedAction) ref->onFinishedAction();
                  }).SetIgnoreTimeScale(true),
                  ref->gameObject());
            }).SetIgnoreTimeScale(true),
            ref->gameObject());
      }),
      self);
}

void Slice::MyReset() {
  auto* self = gameObject();
  // The delay tween is left out here because OnSelected calls this from that tween's own callback
  // and then replaces it.
  _scaleTween.Cancel(false);
  _rotateTween.Cancel(false);
  _moveTween.Cancel(false);
  _scaleTween = LTweenExtension::GetWrapped(Tween::Scale(self, engine::Vector3(1), StepSeconds).SetIgnoreTimeScale(true), self);
  _rotateTween = LTweenExtension::GetWrapped(Tween::Rotate(self, _beforeRot, StepSeconds).SetIgnoreTimeScale(true), self);
  _moveTween = LTweenExtension::GetWrapped(Tween::Move(self, _beforePos, StepSeconds).SetIgnoreTimeScale(true), self);
}

// ---- the main slice ----

void MainSlice::OnSelected(Action onFinished) {
  // The clip needs both the flag and an animator; lacking either, the slice takes the tween path,
  // which handles onFinished itself.
  if (!_playSelectedAnimNotTween || !_animator) {
    Slice::OnSelected(std::move(onFinished));
    return;
  }
  onFinishedAction = std::move(onFinished);
  _animationConnections.DisconnectAll();
  if (animEventTriggerDetector)
    _animationConnections += animEventTriggerDetector->AnimEventOccured.Subscribe<&MainSlice::OnAnimEvent>(this);
  _animator->SetTrigger(PlayTrigger);
}

void MainSlice::OnAnimEvent(const std::string& name) {
  if (name != FinishedEvent) return;
  // Dropped on the first finish event, so the slice pays once per selection.
  _animationConnections.DisconnectAll();
  VibrationManager::StopAllHaptics();
  // The slice pays what it holds: the item (−1) only when one was placed on it.
  InvokeSliceGot(_money);
  engine::Ref<MainSlice> ref(this);
  _delayTween.Cancel(false);
  // The win has already been raised; this delay only holds back onFinishedAction by
  // FinishedToDoneSeconds.
  _delayTween = LTweenExtension::GetWrapped(Tween::DelayedCall(gameObject(), FinishedToDoneSeconds, [ref] {
                                              if (ref && ref->onFinishedAction) ref->onFinishedAction();
                                            }).SetIgnoreTimeScale(true),
                                            gameObject());
}

void MainSlice::SetRewObject(engine::GameObject* objectTemplate) {
  // Without a template the slice keeps its text, its object and the amount in _money.
  if (!objectTemplate) return;
  if (_text) _text->gameObject()->SetActive(false);
  if (_obj) _obj->SetActive(false);
  // The engine copies no object trees: the copy is a new object named after the item, in the
  // template's local placement.
  auto* parent = _obj ? _obj->transform()->parent() : transform();
  auto* copy = engine::GameObject::Create(objectTemplate->name, parent);
  copy->transform()->SetLocalPosition(objectTemplate->transform()->localPosition());
  copy->transform()->SetLocalRotation(objectTemplate->transform()->localRotation());
  copy->transform()->SetLocalScale(objectTemplate->transform()->localScale());
  copy->SetActive(true);
  _money = -1;
}

// Unlike the template overload, a null picture is not turned away: the text is still hidden and
// the slice still pays an item.
void MainSlice::SetRewObject(std::shared_ptr<engine::Sprite> picture) {
  if (_text) _text->gameObject()->SetActive(false);
  if (_obj) _obj->SetActive(false);
  if (_objImage) {
    // Comes after _obj is hidden, so the image's parent ends up active even if the two are the
    // same object.
    if (auto* parent = _objImage->transform()->parent()) parent->gameObject()->SetActive(true);
    _objImage->sprite = std::move(picture);
  }
  _money = -1;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
