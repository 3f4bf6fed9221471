#pragma once
// The keyboard's interpolation helper, a scene singleton: lerpMe runs a step every frame
// with the authored curve's value at (elapsed game time / duration), then the value at 1
// and the completion. A duration of 0 or less goes straight to the end.
//
//   AnimationHelper::lerpMe(0.2f, [area](float v) { if (area) area->alpha = v; }, onShown);
#include <functional>

#include "game/ui/keyboard/SingletonBehavior.h"
#include "platform/engine/Routine.h"
#include "platform/engine/tween/Easing.h"

namespace MiniGameSystem::UI::KeyboardUI {

class AnimationHelper : public SingletonBehavior<AnimationHelper> {
 public:
  static constexpr const char* SingletonName = "AnimationHelper";
  using Step = std::function<void(float)>;
  using Action = std::function<void()>;

  AnimationHelper() { SetFrameCallbacks(engine::CallbackNone); }

  // Authored.
  engine::AnimationCurve easeInEaseOut = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

  static void lerpMe(float duration, Step step);
  static void lerpMe(float duration, Step step, Action onComplete);

 private:
  static void LerpOnInstance(float duration, Step step, Action onComplete);
  engine::Routine Lerp(float duration, engine::AnimationCurve curve, Step step, Action onComplete);
};

}  // namespace MiniGameSystem::UI::KeyboardUI
