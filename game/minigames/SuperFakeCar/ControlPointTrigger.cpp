/*
 * Passes presses from the input handler on to the control point, and gates them by switching the
 * collider rather than the component, so the subscription survives while the point is off.
 */
#include "game/minigames/SuperFakeCar/ControlPointTrigger.h"

#include "game/minigames/SuperFakeCar/ControlPoint.h"
#include "game/minigames/SuperFakeCar/Controller.h"

namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts {

void ControlPointTrigger::Init() {
  if (!_genericInputHandler) return;
  _press.WhileEnabled(this, [this](engine::ScopedConnections& connections) {
    // Tested again because this runs on later enablings too, when the handler may be gone.
    if (_genericInputHandler) connections += _genericInputHandler->OnSelect.Subscribe<&ControlPointTrigger::OnTap>(this);
  });
}

void ControlPointTrigger::OnTap(const PointerData& data) {
  // The particle comes first and does not depend on a control point being set.
  if (auto* controller = Controller::Instance.Get()) controller->ActivateTouchParticle(data.pointerPressRaycast.worldPosition);
  if (_controlPoint) _controlPoint->OnTriggerTapped();
}

void ControlPointTrigger::Trigger_Enabled() {
  if (_collider) _collider->SetEnabled(true);
}

void ControlPointTrigger::Trigger_Disabled() {
  if (_collider) _collider->SetEnabled(false);
}

}  // namespace MiniGames::SuperFakeCar_Minigame::SuperFakeCarScripts
