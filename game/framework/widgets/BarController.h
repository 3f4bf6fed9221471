#pragma once
// An animated fill bar: every change sets the trigger "Raise" and tweens the image's fill to
// the new rate over 0.3 s (earlier tweens are not cancelled; all last as long, so the newest
// change decides the final fill). Shown and hidden independently of its fill.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"

namespace Bar {

class BarController : public engine::Behaviour {
 public:
  static constexpr float FillSeconds = 0.3f;
  static constexpr float ShowSeconds = 1.5f;

  BarController() { SetFrameCallbacks(engine::CallbackNone); }

  // Authored.
  engine::Ref<engine::GameObject> _barParent;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Image> _fillImage;
  engine::Ref<engine::Animator> _raiseAnimator;

  float FillRate() const { return _fillRate; }
  void SetBarFilling(float fillingRate);
  void IncreaseBar(float increaseValue);
  // Activates the bar and sets "Open"; 1.5 s later the show animator is switched off, so the
  // bar keeps its shown pose.
  void Show();
  void Hide();

 private:
  void Animate();
  float _fillRate = 0;
};

}  // namespace Bar
