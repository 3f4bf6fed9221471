/*
 * Turns pointer positions into stick deflections by keeping a centre and dividing the finger's
 * offset from it by the radius. Press and drag settle the centre first and derive the ratio from
 * it afterwards, so listeners receive a value that matches the stored state.
 */
#include "game/minigames/Fakeantics/Fakeantics_Input.h"

#include <glm/geometric.hpp>

#include "platform/engine/Screen.h"

namespace MiniGames::Fakeantics {

Fakeantics_InputRatio::Fakeantics_InputRatio() : _dpadRadius(static_cast<float>(engine::Screen::width()) / 4.0f) {}

engine::Vector2 Fakeantics_InputRatio::Deflection(const engine::Vector2& at) const {
  return _dpadRadius > 0 ? (at - _dpadCenter) / _dpadRadius : engine::Vector2(0.0f);
}

void Fakeantics_InputRatio::OnObjectSelected(const PointerData& data) {
  _currentClickPosition = data.position;
  // Solves the deflection formula for the centre, so the press itself yields lastDeltaRatio: with
  // radius 200, ratio 0.5 and a press at x 600 the centre lands at 500, and (600 - 500) / 200 is
  // 0.5 again.
  _dpadCenter = data.position - lastDeltaRatio * _dpadRadius;
  currentDeltaRatio = Deflection(data.position);
  OnSelected.Raise(currentDeltaRatio);
}

void Fakeantics_InputRatio::OnObjectDragged(const PointerData& data) {
  _currentClickPosition = data.position;
  const engine::Vector2 offset = data.position - _dpadCenter;
  _currentDistance = glm::length(offset);
  if (_currentDistance > _dpadRadius) {
    // A finger beyond the radius pulls the centre along: with radius 200 and the finger 250 to the
    // right, the centre moves 50 right and the ratio is 1. Turning back therefore takes effect at
    // once.
    _dpadCenter = data.position - offset / _currentDistance * _dpadRadius;
    _currentDistance = _dpadRadius;
  }
  currentDeltaRatio = Deflection(data.position);
  OnDragging.Raise(currentDeltaRatio);
}

void Fakeantics_InputRatio::OnObjectReleased(const PointerData& data) {
  lastDeltaRatio = engine::Vector2(0.0f);
  _currentClickPosition = data.position;
  _dpadCenter = data.position;
  currentDeltaRatio = engine::Vector2(0.0f);
  OnRelease.Raise();
}

}  // namespace MiniGames::Fakeantics
