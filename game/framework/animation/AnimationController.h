#pragma once
// Static animation helpers whose waits run as routines of the one AnimationController: the
// newest one constructed, or one made on an object "AnimationController" when none exists.
// The float parameter "AnimationSpeed" takes the speed when the animator has it.
#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGameSystem::Animation {

class AnimationController : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  AnimationController();
  ~AnimationController() override;

  static AnimationController* Instance();

  static void PlayAnimationNamed(const std::string& animationName, engine::Animator* animator,
                                 Action onAnimationFinished, float animationSpeed, float animationPercentage,
                                 Action onPercentageReached);
  // The length of the first clip of that name among the controller's clips; 0 when none.
  static float GetAnimationLength(const std::string& animationName, const engine::Animator* animator);
  // Waits until the end of the current frame.
  static engine::Routine WaitOneFrame();

 private:
  static inline AnimationController* _instance = nullptr;
};

}  // namespace MiniGameSystem::Animation
