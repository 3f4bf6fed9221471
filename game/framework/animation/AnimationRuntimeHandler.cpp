#include "game/framework/animation/AnimationRuntimeHandler.h"

#include "game/framework/animation/AnimatorStateWait.h"

namespace MiniGameSystem::Animation {

void AnimationRuntimeHandler::PlayAnimationNamed(const std::string& name, engine::Animator* animator, Action action,
                                                 float speed) {
  if (!PlayStateFromStart(name, animator, "Direction", speed)) {
    if (action) action();
    return;
  }
  StartRoutine(WaitForAnimatorState(name, animator, 1.0f, std::move(action)));
}

void AnimationRuntimeHandler::PlayAnimationNamed(const std::string& animationName, engine::Animator* animator,
                                                 float animationPercentage, Action onAnimationFinished,
                                                 Action onPercentageReached, float animationSpeed) {
  if (!PlayStateFromStart(animationName, animator, "Direction", animationSpeed)) {
    if (onAnimationFinished) onAnimationFinished();
    if (onPercentageReached) onPercentageReached();
    return;
  }
  StartRoutine(WaitForAnimatorState(animationName, animator, animationPercentage, std::move(onPercentageReached)));
  StartRoutine(WaitForAnimatorState(animationName, animator, 1.0f, std::move(onAnimationFinished)));
}

}  // namespace MiniGameSystem::Animation
