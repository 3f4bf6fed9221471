#pragma once
// Plays an animator state by name and calls back when it has finished (or reached a fraction
// of its length); the waits run as routines of this component. A missing state runs the
// actions at once. The float parameter "Direction" takes the speed when the animator has it.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGameSystem::Animation {

class AnimationRuntimeHandler : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  AnimationRuntimeHandler() { SetFrameCallbacks(engine::CallbackNone); }

  void PlayAnimationNamed(const std::string& name, engine::Animator* animator, Action action, float speed);
  void PlayAnimationNamed(const std::string& animationName, engine::Animator* animator, float animationPercentage,
                          Action onAnimationFinished, Action onPercentageReached, float animationSpeed);
};

}  // namespace MiniGameSystem::Animation
