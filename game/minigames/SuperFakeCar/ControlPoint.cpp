/*
 * Runs the tap cycle of one point: a tap switches it off, counts, plays its animation and then
 * either schedules the point to light again or reports it finished. The controller hears of every
 * tap once, as two checked calls and one finished call.
 */
#include "game/minigames/SuperFakeCar/ControlPoint.h"

#include <string>

#include "game/minigames/SuperFakeCar/Controller.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

float ControlPoint::TapWaitDuration() const {
  auto* controller = Controller::Instance.Get();
  return controller ? controller->TapWaitDuration() : 0.0f;
}

void ControlPoint::Init() {
  if (_controlPointTrigger) _controlPointTrigger->Init();
}

void ControlPoint::SetTappable(bool tappable) {
  if (_controlPointTrigger) {
    if (tappable)
      _controlPointTrigger->Trigger_Enabled();
    else
      _controlPointTrigger->Trigger_Disabled();
  }
  if (_tapVisualObject) _tapVisualObject->SetActive(tappable);
}

void ControlPoint::Trigger_Enabled(bool manual) {
  if (_onlyActivateManual && !manual) return;
  SetTappable(true);
}

void ControlPoint::OnTriggerTapped() {
  // Off before anything else, so taps during the wait are not counted.
  SetTappable(false);
  ++_counter;
  if (_controlPointAnimator) _controlPointAnimator->SetTrigger("Tap" + std::to_string(_counter));
  auto* controller = Controller::Instance.Get();
  if (_counter >= TapsNeeded) {
    // Listeners come before the controller, whose call may already start the next step.
    OnControlPointCheckFinished.Invoke();
    if (controller) controller->OnControlPointCheckFinished();
    return;
  }
  // The delayed call belongs to the controller's root and may outlive this point, hence the
  // reference tested inside.
  engine::Ref<ControlPoint> self(this);
  if (controller)
    engine::Tween::DelayedCall(controller->Root(), TapWaitDuration(), [self] {
      // Goes past the manual-only test, so a point once lit by hand keeps lighting between its
      // taps.
      if (self) self->SetTappable(true);
    });
  if (controller) controller->OnControlPointChecked();
}

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
