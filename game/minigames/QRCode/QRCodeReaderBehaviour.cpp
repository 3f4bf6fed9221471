/*
 * Detects a code under the reader and times its reading. CheckTarget turns ray hits into OnTarget
 * and OffTarget, which start and stop the preview and the fill; the fill's completion leads to
 * FillComplete, which marks the code and raises OnBarCompleted. _isOnTarget guards the
 * transitions: while it is set, opening and closing are ignored, so a caller that wants to close
 * must leave the code first.
 */
#include "game/minigames/QRCode/QRCodeReaderBehaviour.h"

#include "game/framework/extensions/Extensions.h"
#include "game/framework/managers/VibrationManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Physics.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

using MiniGameSystem::Managers::VibrationManager;

namespace {

void SetFill(engine::SpriteRenderer* renderer, float value) {
  if (auto* material = renderer ? renderer->material() : nullptr) material->SetFloat(QRCodeReaderBehaviour::FillProperty, value);
}

}  // namespace

void QRCodeReaderBehaviour::CodeBarBehaviour::StartFill(engine::GameObject* owner, engine::SpriteRenderer* spriteRenderer,
                                                        std::function<void()> onComplete) {
  // Runs before _spriteRenderer changes, so the previous code's bar is the one reset to 0.
  StopFill();
  _spriteRenderer = spriteRenderer;
  engine::Ref<engine::SpriteRenderer> renderer(spriteRenderer);
  // The tween runs its full time even without a renderer, so a code with no fill sprite is still
  // read.
  auto tween = engine::Tween::Value(owner, 0.0f, 1.0f, _fillTime, [renderer](float v) { SetFill(renderer.Get(), v); })
                   .SetOnComplete(std::move(onComplete));
  _fillTween = MiniGameSystem::LTweenExtension::GetWrapped(tween, owner);
}

void QRCodeReaderBehaviour::CodeBarBehaviour::StopFill() {
  _fillTween.Cancel(false);
  SetFill(_spriteRenderer.Get(), 0);
}

void QRCodeReaderBehaviour::OnDestroy() { engine::Tween::Cancel(_hapticCall.uniqueId()); }

void QRCodeReaderBehaviour::OpenReader() {
  if (_isOnTarget) return;
  _isOpened = true;
  // Drops a pending pulse, so opening twice does not leave two haptic chains running.
  engine::Tween::Cancel(_hapticCall.uniqueId());
  ScanHaptic();
  SetTrigger("Open");
}

void QRCodeReaderBehaviour::ScanHaptic() {
  VibrationManager::Vibrate(engine::HapticTypes::LightImpact);
  engine::Ref<QRCodeReaderBehaviour> self(this);
  // Each pulse schedules the next, at 0, 0.3, 0.6 s and so on, until the pending call is
  // cancelled.
  _hapticCall = engine::Tween::DelayedCall(gameObject(), HapticPeriod, [self] {
    if (self) self->ScanHaptic();
  });
}

void QRCodeReaderBehaviour::CloseReader() {
  if (_isOnTarget) return;
  _isOpened = false;
  engine::Tween::Cancel(_hapticCall.uniqueId());
  _hapticCall = {};
  VibrationManager::StopAllHaptics();
  SetTrigger("Close");
}

void QRCodeReaderBehaviour::LeaveTarget() {
  if (_isOnTarget) OffTarget();
}

void QRCodeReaderBehaviour::CheckTarget() {
  if (!_isOpened || !_readerRayPoint) return;
  const auto hit = engine::Physics::Raycast(_readerRayPoint->position(), _readerRayPoint->forward(), RayLength, _readerTargetLayer);
  if (hit) {
    // While on a code, any hit on the layer keeps it; the ray has to miss before another code can
    // start.
    if (_isOnTarget) return;
    auto* target = hit->collider ? hit->collider->gameObject()->GetComponentInParent<QRCodeTargetBehaviour>() : nullptr;
    // A code already read is passed over, so it cannot be scanned again.
    if (target && !target->IsRead) OnTarget(target);
    return;
  }
  if (_isOnTarget) OffTarget();
}

void QRCodeReaderBehaviour::OnTarget(QRCodeTargetBehaviour* target) {
  _currentCode = target;
  _isOnTarget = true;
  target->Interaction();
  if (auto* code = target->QrCode()) {
    // Stops a shrink left from a recent OffTarget, whose completion would hide the preview again.
    engine::Tween::Cancel(code);
    if (_qrCodeShowPoint) {
      code->transform()->SetPosition(_qrCodeShowPoint->position());
      code->transform()->SetParent(_qrCodeShowPoint.Get(), true);
    }
    MiniGameSystem::Extensions::ResetLocalTransform(code->transform());
    // Set after the reset, so the preview grows from nothing whatever scale the reset leaves.
    code->transform()->SetLocalScale(engine::Vectors::Zero);
    code->SetActive(true);
    engine::Tween::Scale(code, engine::Vector3(PreviewScale), PreviewSeconds).SetEase(engine::Ease::OutBack);
  }
  // The controller answers by making the drag finer while the reader is on the code.
  OnCodeHit.Raise(true);
  engine::Ref<QRCodeReaderBehaviour> self(this);
  _barBehaviour.StartFill(gameObject(), target->FillSprite(), [self] {
    if (self) self->FillComplete();
  });
}

void QRCodeReaderBehaviour::OffTarget() {
  _barBehaviour.StopFill();
  // _currentCode is kept, so the preview can still be found here and by CurrentCode.
  _isOnTarget = false;
  if (auto* code = _currentCode ? _currentCode->QrCode() : nullptr) {
    engine::Ref<engine::GameObject> preview(code);
    engine::Tween::Scale(code, engine::Vectors::Zero, PreviewSeconds).SetEase(engine::Ease::InBack).SetOnComplete([preview] {
      if (preview) preview->SetActive(false);
    });
  }
  OnCodeHit.Raise(false);
}

void QRCodeReaderBehaviour::FillComplete() {
  // The order matters. IsRead is set first so the code cannot start again, OffTarget clears
  // _isOnTarget because CloseReader would otherwise return early, and the event comes last, when
  // the reader is already closed and its listeners may put it away.
  engine::Ref<QRCodeTargetBehaviour> target = _currentCode;
  if (target) target->IsRead = true;
  OffTarget();
  CloseReader();
  if (target) OnBarCompleted.Raise(target.Get());
}

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
