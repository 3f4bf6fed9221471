#pragma once
// The kitchen scale: the needle turns to the object's weight (160° at full weight) and then
// trembles, the counter counts up to 99 × the weight, and the tray bounces four times, each
// way slower than the one before (0.25, 0.55, 0.85 and 1.15 s).
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts {

class CakeOrRealMeterBehaviour : public engine::Behaviour {
 public:
  static constexpr float FullWeightDegrees = 160;
  static constexpr float FullWeightCount = 99;
  static constexpr float WeighSeconds = 0.3f;
  static constexpr float TrembleDegrees = 3, TrembleSeconds = 0.1f;
  static constexpr int TrembleLoops = 1000;
  static constexpr float BounceDepth = 0.1f;
  static constexpr float FirstBounceSeconds = 0.25f, BounceSlowdown = 0.05f;
  static constexpr int BouncesPlusOne = 5;

  CakeOrRealMeterBehaviour() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<engine::Transform> _meterArrow;
  engine::Ref<engine::Transform> _tepsiParent;
  engine::Ref<engine::TextLabel3D> _text;

  void Initialize();
  void WeightIsON(float percentage, std::function<void()> onWeightShown);
  void RotateToResult(float degrees);
  void MakeWeighterBounce(float addedValue);
  void Dispose();

  int BounceCount() const { return _bounceCount; }
  float Timer() const { return _timer; }
  const engine::Vector3& InitArrowRot() const { return _initArrowRot; }
  engine::Animator* TextAnimator() const { return _textAnimator.Get(); }

 private:
  engine::Vector3 _initArrowRot{0.0f};
  engine::Ref<engine::Animator> _textAnimator;
  int _bounceCount = 0;
  float _timer = 0;
};

}  // namespace MiniGames::CakeOrReal_Minigame::CakeOrRealScripts
