/*
 * Starts one coroutine per lerpMe call on the scene singleton; without that singleton the request
 * is dropped and neither step nor completion runs.
 */
#include "game/ui/keyboard/AnimationHelper.h"

#include "platform/engine/Guard.h"
#include "platform/engine/Time.h"

namespace MiniGameSystem::UI::KeyboardUI {

void AnimationHelper::lerpMe(float duration, Step step) { LerpOnInstance(duration, std::move(step), {}); }

void AnimationHelper::lerpMe(float duration, Step step, Action onComplete) {
  LerpOnInstance(duration, std::move(step), std::move(onComplete));
}

void AnimationHelper::LerpOnInstance(float duration, Step step, Action onComplete) {
  AnimationHelper* helper = Instance();
  if (!helper) return;
  helper->StartRoutine(helper->Lerp(duration, helper->easeInEaseOut, std::move(step), std::move(onComplete)));
}

// The parameters are copies, so they live on in the coroutine after the caller's own are gone.
engine::Routine AnimationHelper::Lerp(float duration, engine::AnimationCurve curve, Step step, Action onComplete) {
  float elapsed = 0;
  for (;;) {
    const float fraction = duration > 0 ? elapsed / duration : 1.0f;
    if (fraction >= 1) break;
    if (step) engine::Guarded([&] { step(curve.Evaluate(fraction)); });
    co_await engine::Wait::NextFrame();
    elapsed += engine::Time::deltaTime();
  }
  // An overshoot never reaches the step: with 0.2 s and frames of 0.15 s the fractions are 0 and
  // 0.75, then 1.5 ends the loop.
  if (step) engine::Guarded([&] { step(curve.Evaluate(1)); });
  if (onComplete) engine::Guarded([&] { onComplete(); });
}

}  // namespace MiniGameSystem::UI::KeyboardUI
