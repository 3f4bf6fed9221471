/*
 * Offers animation playback to callers that have no component of their own to run the waits. The
 * static calls fetch the shared instance and pass it as host to PlayStateWithWaits, which does the
 * work.
 */
#include "game/framework/animation/AnimationController.h"

#include "game/framework/animation/AnimatorStateWait.h"
#include "platform/engine/GameObject.h"

namespace MiniGameSystem::Animation {

AnimationController::AnimationController() {
  SetFrameCallbacks(engine::CallbackNone);
  _instance = this;
}

AnimationController::~AnimationController() {
  // Only the current instance clears the pointer: if A and then B were constructed, destroying A
  // leaves B in place.
  if (_instance == this) _instance = nullptr;
}

AnimationController* AnimationController::Instance() {
  // The constructor run by AddComponent sets _instance, so the new component needs no assignment
  // here.
  if (!_instance) engine::GameObject::Create("AnimationController")->AddComponent<AnimationController>();
  return _instance;
}

void AnimationController::PlayAnimationNamed(const std::string& animationName, engine::Animator* animator,
                                             Action onAnimationFinished, float animationSpeed,
                                             float animationPercentage, Action onPercentageReached) {
  PlayStateWithWaits(Instance(), animationName, animator, "AnimationSpeed", animationSpeed, animationPercentage,
                     std::move(onAnimationFinished), std::move(onPercentageReached));
}

float AnimationController::GetAnimationLength(const std::string& animationName, const engine::Animator* animator) {
  // A missing animator or controller gives 0, the same answer as an unknown clip.
  if (!animator || !animator->runtimeAnimatorController()) return 0;
  for (const auto& clip : animator->runtimeAnimatorController()->animationClips())
    if (clip && clip->name == animationName) return clip->length;
  return 0;
}

engine::Routine AnimationController::WaitOneFrame() { co_await engine::Wait::EndOfFrame(); }

}  // namespace MiniGameSystem::Animation
