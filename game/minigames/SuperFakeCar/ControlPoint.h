#pragma once
// One control point on the car: enabled by its step (unless it is enabled only by an authored
// call), it takes three taps, each followed by a wait of the controller's tap wait before the
// next; the third finishes it.
#include "game/minigames/SuperFakeCar/ControlPointTrigger.h"
#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/animation/Animator.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

class ControlPoint : public engine::Behaviour {
 public:
  static constexpr int TapsNeeded = 3;

  ControlPoint() { SetFrameCallbacks(engine::CallbackNone); }

  engine::Ref<ControlPointTrigger> _controlPointTrigger;
  engine::Ref<engine::Animator> _controlPointAnimator;  // optional: Tap1 to Tap3
  engine::Ref<engine::GameObject> _tapVisualObject;
  bool _onlyActivateManual = false;
  engine::CallbackList<> OnControlPointCheckFinished;

  // The controller's tap wait.
  float TapWaitDuration() const;

  void Init();
  void OnTriggerTapped();
  // Switches the point on, unless it is manual-only and this is not a manual call.
  void Trigger_Enabled(bool manual);

  int Counter() const { return _counter; }

 private:
  void SetTappable(bool tappable);

  int _counter = 0;
};

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
