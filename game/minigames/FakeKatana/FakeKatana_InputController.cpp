/*
 * Raises press and drag events from pointer data, turning the finger's x alone into a point on the
 * arc.
 */
#include "game/minigames/FakeKatana/FakeKatana_InputController.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"

namespace MiniGames::FakeKatana {

FakeKatana_InputController::FakeKatana_InputController() : _dpadRadius(static_cast<float>(engine::Screen::width()) / 3.0f) {}

void FakeKatana_InputController::Start() {
  _dpadCenter.x = static_cast<float>(engine::Screen::width()) * 0.5f;
  PlayerInputBase::Start();
}

engine::Vector2 FakeKatana_InputController::Ratio(float pointerX) const {
  // With width 1080 the centre is 540 and the radius 360, so a pointer x of 756 gives 0.6 and y
  // 0.8. Beyond the radius x stays at 1 or -1 and y is 0.
  const float x = _dpadRadius > 0 ? std::clamp((pointerX - _dpadCenter.x) / _dpadRadius, -1.0f, 1.0f) : 0.0f;
  return engine::Vector2(x, std::sqrt(std::max(0.0f, 1 - x * x)));
}

void FakeKatana_InputController::OnObjectSelected(const PointerData& data) {
  _pressPosition = data.position;
  OnSelected.Raise();
}

void FakeKatana_InputController::OnObjectDragged(const PointerData& data) { OnDragging.Raise(Ratio(data.position.x), SwipeMode::Normal); }

}  // namespace MiniGames::FakeKatana
