/*
 * Turns finger positions into a joystick ratio of length at most 1, carried over from one touch to
 * the next.
 */
#include "game/minigames/FakeWatch/FakeWatch_InputController.h"

#include <glm/geometric.hpp>

#include "platform/engine/Screen.h"

namespace MiniGames::FakeWatch {

FakeWatch_RatioInputController::FakeWatch_RatioInputController()
    : _dpadRadius(static_cast<float>(engine::Screen::width()) / 4.0f) {}

void FakeWatch_RatioInputController::OnObjectSelected(const PointerData& data) {
  _currentClickPosition = data.position;
  // Places the centre so that the new touch starts at the old ratio. With radius 270 and ratio
  // (0.5, 0), it lies 135 pixels left of the finger.
  _dpadCenter = data.position - lastDeltaRatio * _dpadRadius;
  OnSelected.Raise();
}

void FakeWatch_RatioInputController::OnObjectDragged(const PointerData& data) {
  _currentClickPosition = data.position;
  const engine::Vector2 offset = data.position - _dpadCenter;
  _currentDistance = glm::length(offset);
  if (_currentDistance > _dpadRadius) {
    // Beyond the radius the centre is towed along: at 405 pixels with radius 270 it moves 135, and
    // reversing responds at once.
    _dpadCenter = data.position - offset / _currentDistance * _dpadRadius;
    _currentDistance = _dpadRadius;
  }
  if (_dpadRadius <= 0) return;
  currentDeltaRatio = (data.position - _dpadCenter) / _dpadRadius;
  DragRotate.Raise(currentDeltaRatio);
}

void FakeWatch_RatioInputController::OnObjectReleased(const PointerData& data) {
  lastDeltaRatio = currentDeltaRatio;
  _dpadCenter = data.position - currentDeltaRatio * _dpadRadius;
  OnRelease.Raise();
}

}  // namespace MiniGames::FakeWatch
