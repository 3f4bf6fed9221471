/*
 * Keeps a target rate between 0 and 1 and animates the image towards it, while showing and hiding
 * act on the parent object alone.
 */
#include "game/framework/widgets/BarController.h"

#include "platform/engine/Math.h"
#include "platform/engine/tween/Tween.h"

namespace Bar {

void BarController::SetBarFilling(float fillingRate) {
  _fillRate = engine::Mathf::Clamp01(fillingRate);
  Animate();
}

void BarController::IncreaseBar(float increaseValue) {
  // The sum is clamped before it is stored: 0.9 plus 0.3 gives 1, and the excess is not remembered
  // for a later decrease.
  _fillRate = engine::Mathf::Clamp01(_fillRate + increaseValue);
  Animate();
}

void BarController::Animate() {
  if (_raiseAnimator) _raiseAnimator->SetTrigger("Raise");
  if (!_fillImage) return;
  engine::Ref<engine::Image> image = _fillImage;
  // Starts from the fill now on screen, not the previous target, so a change made during an
  // animation continues without a jump.
  engine::Tween::Value(gameObject(), _fillImage->fillAmount(), _fillRate, FillSeconds, [image](float value) {
    if (image) image->SetFillAmount(value);
  });
}

void BarController::Show() {
  if (_barParent) _barParent->SetActive(true);
  if (_animator) _animator->SetTrigger("Open");
  engine::Ref<engine::Animator> animator = _animator;
  engine::Tween::DelayedCall(gameObject(), ShowSeconds, [animator] {
    if (animator) animator->SetEnabled(false);
  });
}

void BarController::Hide() {
  if (_barParent) _barParent->SetActive(false);
}

}  // namespace Bar
