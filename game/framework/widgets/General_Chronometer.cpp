/*
 * Accumulates frame time while running and resets its state before raising TimeIsOver, so a
 * handler may call StartTimer again.
 */
#include "game/framework/widgets/General_Chronometer.h"

#include "platform/engine/Time.h"

namespace MiniGameSystem::Widgets {

void General_Chronometer::Update() {
  if (!_timerRunning) return;
  _currentTime += engine::Time::deltaTime();
  if (_targetTime <= _currentTime) {
    _currentTime = 0;
    _timerRunning = false;
    TimeIsOver.Raise();
  }
}

}  // namespace MiniGameSystem::Widgets
