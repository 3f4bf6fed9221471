#pragma once
// One attribute bar of the training-day screen: fills by an increment over 1 s of real time
// (0.5 s per tween when it goes over 100 %, with the level label raised once and a second fill
// from 0 to the remainder); a speed-up cuts the durations to a tenth.
#include "game/framework/tween/TweenWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::UI::Popups {

class LevelEndWithAnimationBar : public engine::Behaviour {
 public:
  LevelEndWithAnimationBar() { SetFrameCallbacks(engine::CallbackNone); }

  engine::OwnedEvent<LevelEndWithAnimationBar> FillCompleted;

  // Authored.
  engine::Ref<engine::TextLabel> _leftText;
  engine::Ref<engine::TextLabel> _rightText;
  engine::Ref<engine::TextLabel> _percentText;
  engine::Ref<engine::Image> _image;

  void Initialize(int level, float percentage);
  void StartFill(float increment);
  void StopFill();

  float TweenTime() const { return _tweenTime; }
  int ToLevel() const { return _toLevel; }

 private:
  void SetLevelTexts(int level);
  void OnValue(float value);
  void StartTween(float from, float to, bool first);
  void OnFirstTweenEnd();

  engine::Ref<engine::Animator> _animator;
  TweenWrapper _fillTween;
  float _fromPercentage = 0;
  int _fromLevel = 0;
  int _toLevel = 0;
  float _toPercentage = 0;
  bool _goOver = false;
  bool _changeText = false;
  float _hardTweenTime = 1;
  float _tweenTime = 1;
};

}  // namespace MiniGameSystem::UI::Popups
