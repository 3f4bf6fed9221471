#pragma once
// Advances the live animators and legacy animations after Update (after tweens).
#include <vector>

#include "platform/engine/Engine.h"

namespace engine {

class Animator;
class Animation;

class AnimatorSystem : public EngineSystem {
 public:
  static AnimatorSystem* Get();
  int Order() const override { return 20; }
  void OnAfterUpdate() override;

  void Register(Animator* a);
  void Unregister(Animator* a);
  void Register(Animation* a);
  void Unregister(Animation* a);

 private:
  std::vector<Animator*> _animators;
  std::vector<Animation*> _animations;
};

}  // namespace engine
