/*
 * Plays a 3D button's animations through triggers and uses _enabled to let one press through for
 * each Initialize.
 */
#include "game/microgames/Spinner/Wheel3DButton.h"

#include "platform/engine/GameObject.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner {

void Wheel3DButton::Trigger(const char* name) {
  if (_animator) _animator->SetTrigger(name);
}

void Wheel3DButton::Initialize() {
  // Initialize may run again; dropping the old subscription keeps one Closed event from being
  // handled twice.
  _animationConnections.DisconnectAll();
  if (_animEventTriggerDetector)
    _animationConnections += _animEventTriggerDetector->AnimEventOccured.Subscribe<&Wheel3DButton::OnAnimEvent>(this);
  gameObject()->SetActive(true);
  _enabled = true;
  Trigger("Open");
}

void Wheel3DButton::Deactivate() {
  Trigger("Close");
  _enabled = false;
}

void Wheel3DButton::ButtonClicked() {
  if (!_enabled) return;
  _enabled = false;
  Trigger("Spin");
}

void Wheel3DButton::StartDeactivated() {
  Trigger("StartDeactivated");
  _enabled = false;
}

void Wheel3DButton::OnAnimEvent(const std::string& name) {
  // Reached at the end of the Close clip, so Deactivate itself leaves the object on.
  if (name == ClosedEvent) gameObject()->SetActive(false);
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames::Spinner
