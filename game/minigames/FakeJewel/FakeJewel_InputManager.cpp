/*
 * Converts pointer positions in screen pixels into a ratio that does not depend on screen size. A
 * press fixes the centre, drags measure from it and may pull it along, and a release clears the
 * stored ratio.
 */
#include "game/minigames/FakeJewel/FakeJewel_InputManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/Screen.h"

namespace MiniGames::FakeJewel {

// A screen 1080 pixels wide gives a radius of 216.
FakeJewel_InputManager::FakeJewel_InputManager() : _dpadRadius(static_cast<float>(engine::Screen::width()) / 5) {}

void FakeJewel_InputManager::OnEnable() { engine::Application::SetMultiTouchEnabled(true); }

void FakeJewel_InputManager::OnObjectSelected(const PointerData& data) {
  _currentClickPosition = _dpadCenter = data.position;
  OnSelected.Raise(engine::Vector3(data.delta.x, data.delta.y, 0));
}

void FakeJewel_InputManager::OnObjectDragged(const PointerData& data) {
  _currentClickPosition = data.position;
  _currentDistance = glm::distance(_currentClickPosition, _dpadCenter);
  // A radius of zero would divide by zero below.
  if (_dpadRadius <= 0) return;
  // Pulling the centre along makes a reversal respond at once. With radius 216, centre x 500 and
  // finger x 800, the centre moves to 584 and the ratio is 1; moving back to 790 already gives
  // about 0.95.
  if (_currentDistance > _dpadRadius)
    _dpadCenter = _currentClickPosition - engine::Vec::Normalize(_currentClickPosition - _dpadCenter) * _dpadRadius;
  currentDeltaRatio = (_currentClickPosition - _dpadCenter) / _dpadRadius;
  currentDeltaRatio.x = engine::Mathf::Clamp(currentDeltaRatio.x, -1.0f, 1.0f);
  currentDeltaRatio.y = engine::Mathf::Clamp(currentDeltaRatio.y, -1.0f, 1.0f);
  OnDragging.Raise(engine::Vector3(currentDeltaRatio.x, currentDeltaRatio.y, 0));
}

void FakeJewel_InputManager::OnObjectReleased(const PointerData& data) {
  _dpadCenter = data.position;
  currentDeltaRatio = engine::Vector2(0.0f);
  // Carries no ratio, so listeners return to rest on their own.
  OnRelease.Raise();
}

}  // namespace MiniGames::FakeJewel
