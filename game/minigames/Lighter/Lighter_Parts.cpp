/*
 * Turns taps and drags into lighter actions: a tap on the cap flips it and switches the wheel's
 * collider, and a drag on the wheel sparks and may light the flame.
 */
#include "game/minigames/Lighter/Lighter_Parts.h"

#include <glm/glm.hpp>

namespace MiniGames::Lighter {

void Lighter_WheelController::Enable(bool open) {
  if (_collider) _collider->SetEnabled(open);
  if (_fireParticle) _fireParticle->Stop();
}

void Lighter_WheelController::OnObjectSelected(const PointerData&) {
  if (_interaction == ControlInteraction::Tap) SetTrigger();
}

void Lighter_WheelController::OnObjectDragged(const PointerData& data) {
  if (stopTurn) return;
  if (_spark) _spark->Play();
  // Strictly faster than the threshold lights the flame.
  if (glm::length(data.delta) > _valueToFire && _fireParticle) _fireParticle->Play();
  SetTrigger();
  // Holds until the release, so only a touch's first drag step counts: at a threshold of 30, a
  // first step of 10 pixels sparks, and a later one of 50 does nothing.
  stopTurn = true;
}

void Lighter_CapController::OnObjectSelected(const PointerData&) {
  if (_interaction != ControlInteraction::Tap) return;
  isOpen = !isOpen;
  if (_animator) _animator->SetTrigger(_triggerKey);
  if (_wheel) _wheel->Enable(isOpen);
}

}  // namespace MiniGames::Lighter
