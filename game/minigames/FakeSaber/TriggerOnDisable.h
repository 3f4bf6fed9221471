#pragma once
// Runs its authored list the first time its object is deactivated, and the other list the
// first time it is activated again after that; neither runs twice.
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts {

class TriggerOnDisable : public engine::Behaviour {
 public:
  TriggerOnDisable() { SetFrameCallbacks(engine::CallbackNone); }

  engine::CallbackList<> ActionOnDisable;
  engine::CallbackList<> ActionOnEnable;

  void OnDisable() override {
    if (_triggeredOnceDisabled) return;
    _triggeredOnceDisabled = true;
    ActionOnDisable.Invoke();
  }
  void OnEnable() override {
    if (!_triggeredOnceDisabled || _triggeredOnceEnabled) return;
    _triggeredOnceEnabled = true;
    ActionOnEnable.Invoke();
  }

 private:
  bool _triggeredOnceDisabled = false;
  bool _triggeredOnceEnabled = false;
};

}  // namespace MiniGames::FakeSaber_Minigame::FakeSaberScripts
