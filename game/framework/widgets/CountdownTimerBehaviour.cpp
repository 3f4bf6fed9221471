/*
 * Counts a time limit down by the frame's delta, refreshing the text and the optional circle each
 * frame, and runs the completion action once per start. Initialize sets the limit and draws it but
 * does not start the count; StartTimer does. Stopping keeps the remaining time, so a later start
 * continues from there.
 */
#include "game/framework/widgets/CountdownTimerBehaviour.h"

#include <cmath>
#include <cstdio>

#include "platform/engine/Math.h"
#include "platform/engine/Time.h"

namespace MiniGameSystem::Widgets {

std::string CountdownTimerBehaviour::FormatTime(float t, TimerType type) {
  char buffer[48];
  switch (type) {
    case TimerType::MinuteAndSec: {
      long minutes = static_cast<long>(std::floor(t / 60.0f));
      // Rounding can give 60: for 59.6 the minutes are 0 and the seconds round to 60, which the
      // carry turns into "01:00".
      long seconds = std::lround(std::fmod(t, 60.0f));
      if (seconds >= 60) {  // 59.5 s and more carry into the minutes
        seconds -= 60;
        ++minutes;
      }
      std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", minutes, seconds);
      return buffer;
    }
    case TimerType::SecondsOnly:
      // Truncation drops the fraction, so 9.9 reads "9" and the last second reads "0".
      return std::to_string(static_cast<long>(std::trunc(t)));
    case TimerType::SecondAndMilli:
      // Width 5 with zero padding keeps two digits before the point: 3.5 gives " 03.50".
      std::snprintf(buffer, sizeof buffer, " %05.2f", static_cast<double>(t));
      return buffer;
  }
  return {};
}

void CountdownTimerBehaviour::Initialize(float timeLimitInSeconds, Action onTimeComplete, TimerType timerType) {
  _onTimeComplete = std::move(onTimeComplete);
  if (IsHavingWarningAnimationTimeInterval && _animator) _animator->SetEnabled(false);
  _timerType = timerType;
  _remainingTime = timeLimitInSeconds;
  _timeLimit = timeLimitInSeconds;
  UpdateFill();
  ShowTime();
}

void CountdownTimerBehaviour::StartTimer(Action onTimerStarted) {
  _complete = false;
  _startCount = true;
  if (onTimerStarted) onTimerStarted();
}

void CountdownTimerBehaviour::StopTimer(Action onTimerStopped) {
  _startCount = false;
  if (onTimerStopped) onTimerStopped();
}

void CountdownTimerBehaviour::ShowTimer() {
  if (_canvasGroup) _canvasGroup->alpha = 1;
}

void CountdownTimerBehaviour::HideTimer() {
  // Only the alpha changes, so a hidden timer goes on counting and can still complete.
  if (_canvasGroup) _canvasGroup->alpha = 0;
}

void CountdownTimerBehaviour::UpdateFill() {
  // A limit of zero gives no ratio: the circle reads empty.
  if (IsHavingFilledCircleImage && _circularBar)
    _circularBar->SetFillAmount(engine::Mathf::SafeDivide(_remainingTime, _timeLimit, 0.0f));
}

void CountdownTimerBehaviour::ShowTime() {
  // A frame can carry the remaining time below zero, and the clamp keeps a minus sign out of the
  // text.
  const std::string text = FormatTime(std::max(_remainingTime, 0.0f), _timerType);
  if (IsUIElement) {
    if (_timerTextUI) _timerTextUI->text = text;
  } else if (_timerText) {
    _timerText->text = text;
  }
}

void CountdownTimerBehaviour::Update() {
  if (!_startCount) return;
  // Checked before the subtraction, so completion comes one update after the time runs out: 0.01
  // less a 0.016 frame shows zero now and completes on the next call.
  if (_remainingTime <= 0 && !_complete) {
    _remainingTime = 0;
    ShowTime();
    // Both flags are settled before the action runs, so a StartTimer called from inside it is not
    // undone here.
    _complete = true;
    _startCount = false;
    if (_onTimeComplete) _onTimeComplete();
    return;
  }
  if (IsHavingWarningAnimationTimeInterval && _animator && _remainingTime <= _startWarningAnimWhenTimeLeft &&
      !_animator->enabled())
    _animator->SetEnabled(true);
  _remainingTime -= engine::Time::deltaTime();
  UpdateFill();
  ShowTime();
}

}  // namespace MiniGameSystem::Widgets
