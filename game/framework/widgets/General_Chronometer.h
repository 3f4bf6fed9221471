#pragma once
// An invisible one-shot timer on game time that raises TimeIsOver when the target is reached.
// Starting again while running keeps the elapsed time and only changes the target.
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

namespace MiniGameSystem::Widgets {

class General_Chronometer : public engine::Behaviour {
 public:
  General_Chronometer() { SetFrameCallbacks(engine::CallbackUpdate); }

  engine::OwnedEvent<General_Chronometer> TimeIsOver;

  void StartTimer(float duration) {
    _targetTime = duration;
    _timerRunning = true;
  }
  void StopTimer() {
    _currentTime = 0;
    _timerRunning = false;
  }
  bool IsRunning() const { return _timerRunning; }
  float CurrentTime() const { return _currentTime; }

  void Update() override;

 private:
  bool _timerRunning = false;
  float _targetTime = 0;
  float _currentTime = 0;
};

}  // namespace MiniGameSystem::Widgets
