#pragma once
// A visible countdown on game time: a text, an optional circular fill and an optional warning
// animation. Completion comes on the frame after the one on which the time reached zero; the
// time shown never goes below zero.
#include <functional>
#include <string>

#include "game/framework/widgets/TimerType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/TextLabel.h"

namespace MiniGameSystem::Widgets {

class CountdownTimerBehaviour : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  CountdownTimerBehaviour() { SetFrameCallbacks(engine::CallbackUpdate); }

  // Authored.
  bool IsHavingFilledCircleImage = false;
  engine::Ref<engine::Image> _circularBar;
  bool IsUIElement = true;
  engine::Ref<engine::TextLabel> _timerTextUI;
  engine::Ref<engine::TextLabel3D> _timerText;
  bool IsHavingWarningAnimationTimeInterval = false;
  engine::Ref<engine::Animator> _animator;
  float _startWarningAnimWhenTimeLeft = 0;
  engine::Ref<engine::CanvasGroup> _canvasGroup;

  // Stores the limit, the callback (replacing any earlier one) and the format and shows the
  // full time; it does not start counting.
  void Initialize(float timeLimitInSeconds, Action onTimeComplete, TimerType timerType);
  void StartTimer(Action onTimerStarted = nullptr);
  // Stops counting; the remaining time stays.
  void StopTimer(Action onTimerStopped = nullptr);
  void ShowTimer();
  void HideTimer();

  float RemainingTime() const { return _remainingTime; }
  bool IsComplete() const { return _complete; }
  bool IsCounting() const { return _startCount; }

  // The text for a time in a format.
  static std::string FormatTime(float seconds, TimerType type);

  void Update() override;

 private:
  void ShowTime();
  void UpdateFill();

  float _remainingTime = 0;
  float _timeLimit = 0;
  bool _complete = false;
  bool _startCount = false;
  TimerType _timerType = TimerType::MinuteAndSec;
  Action _onTimeComplete;
};

}  // namespace MiniGameSystem::Widgets
