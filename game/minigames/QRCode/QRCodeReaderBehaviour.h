#pragma once
// The handheld reader: while open it casts a ray of length 10 from its ray point along its
// forward axis against the codes' layer. Reaching an unread code shows the code enlarged in
// the reader and starts the fill bar; leaving it stops the fill ("_Fill" back to 0) and hides
// the preview; a full bar reads the code, puts the reader off it and closes it. While open
// it plays a light haptic at once and every 0.3 s.
#include <functional>

#include "game/framework/tween/TweenWrapper.h"
#include "game/minigames/QRCode/QRCodeTargetBehaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::QRCode_Minigame::QRCodeScripts {

class QRCodeReaderBehaviour : public engine::Behaviour {
 public:
  static constexpr float RayLength = 10;
  static constexpr float HapticPeriod = 0.3f;
  static constexpr float PreviewScale = 0.02f;
  static constexpr float PreviewSeconds = 0.15f;
  static constexpr const char* FillProperty = "_Fill";

  struct CodeBarBehaviour {
    float _fillTime = 0.8f;
    const char* Property = FillProperty;
    MiniGameSystem::TweenWrapper _fillTween;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;

    // Fills "_Fill" of the renderer's material from 0 to 1 over _fillTime, then onComplete;
    // the tween runs on owner.
    void StartFill(engine::GameObject* owner, engine::SpriteRenderer* spriteRenderer, std::function<void()> onComplete);
    void StopFill();
  };

  QRCodeReaderBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<QRCodeReaderBehaviour, bool> OnCodeHit;
  engine::OwnedEvent<QRCodeReaderBehaviour, QRCodeTargetBehaviour*> OnBarCompleted;
  engine::Ref<engine::Transform> _readerRayPoint;
  engine::LayerMask _readerTargetLayer;
  engine::Ref<engine::Transform> _qrCodeShowPoint;
  CodeBarBehaviour _barBehaviour;
  engine::Ref<engine::Animator> _animator;  // "Open", "Close"
  bool _isOpened = false;
  bool _isOnTarget = false;
  engine::Ref<QRCodeTargetBehaviour> _currentCode;

  bool IsOpened() const { return _isOpened; }
  bool IsOnTarget() const { return _isOnTarget; }
  QRCodeTargetBehaviour* CurrentCode() const { return _currentCode.Get(); }

  // Both are ignored while the reader is on a code.
  void OpenReader();
  void CloseReader();
  // Leaves the code it is on, if any (the fill goes back to 0).
  void LeaveTarget();
  // The ray test; the controller runs it every frame.
  void CheckTarget();

  void OnDestroy() override;

 private:
  void OnTarget(QRCodeTargetBehaviour* target);
  void OffTarget();
  void FillComplete();
  void ScanHaptic();
  void SetTrigger(const char* trigger) {
    if (_animator) _animator->SetTrigger(trigger);
  }

  engine::TweenDescr _hapticCall;
};

}  // namespace MiniGames::QRCode_Minigame::QRCodeScripts
