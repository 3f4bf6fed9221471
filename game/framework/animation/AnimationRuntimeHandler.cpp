/*
 * Forwards both overloads to PlayStateWithWaits with this component as host, so the waits belong
 * to this object rather than to a shared one.
 */
#include "game/framework/animation/AnimationRuntimeHandler.h"

#include "game/framework/animation/AnimatorStateWait.h"

namespace MiniGameSystem::Animation {

void AnimationRuntimeHandler::PlayAnimationNamed(const std::string& name, engine::Animator* animator, Action action,
                                                 float speed) {
  // With no fraction action only the end wait is started, so the 1.0 has no effect.
  PlayStateWithWaits(this, name, animator, "Direction", speed, 1.0f, std::move(action), nullptr);
}

// Here the first float is the fraction and the last one is the speed.
void AnimationRuntimeHandler::PlayAnimationNamed(const std::string& animationName, engine::Animator* animator,
                                                 float animationPercentage, Action onAnimationFinished,
                                                 Action onPercentageReached, float animationSpeed) {
  PlayStateWithWaits(this, animationName, animator, "Direction", animationSpeed, animationPercentage,
                     std::move(onAnimationFinished), std::move(onPercentageReached));
}

}  // namespace MiniGameSystem::Animation
