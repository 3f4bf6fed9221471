/*
 * Moves a watch part towards a target that the touch handlers set, and decides on release whether
 * it stays on its place. The handlers write only targets while Update does the smoothing and
 * measures the distance, so the part lags behind the finger. Init must run before dragging, as it
 * stores the way back and turns input on.
 */
#include "game/minigames/FakeWatch/FakeWatch_DragObjects.h"

#include "game/framework/input/InputPositionUtil.h"
#include "game/framework/managers/VibrationManager.h"
#include "game/minigames/FakeWatch/FakeWatch_Minigame.h"
#include "platform/engine/Time.h"
#include "platform/engine/tween/Tween.h"

namespace MiniGames::FakeWatch {

using MiniGameSystem::Managers::VibrationManager;

void FakeWatch_DragObjects::Init() {
  _initialPosition = _targetMovementPosition = transform()->position();
  _initialRotation = _targetRotation = _selectRotation = transform()->localEulerAngles();
  enableInput = true;
}

void FakeWatch_DragObjects::EnableControl() {
  if (_touchArea) _touchArea->SetEnabled(true);
}

// A finger at world x 2.0 gives a target of 1.5. When no world point is found, the previous target
// stays.
void FakeWatch_DragObjects::ComputeTarget(const engine::Vector2& screenPoint) {
  auto* game = FakeWatch_Minigame::Instance.Get();
  const auto point = MiniGameSystem::Input::InputPositionUtil::ScreenToWorldPositionZ(
      screenPoint, game ? game->MiniGameCamera() : nullptr, PlaneZ);
  if (!point) return;
  _calculatedPosition = *point;
  _calculatedPosition.x = engine::Mathf::Clamp(_calculatedPosition.x, MinX, MaxX);
  _calculatedPosition.y = engine::Mathf::Clamp(_calculatedPosition.y, MinY, MaxY);
  _targetMovementPosition = _calculatedPosition;
}

void FakeWatch_DragObjects::OnObjectSelected(const PointerData& data) {
  if (!enableInput) return;
  VibrationManager::Vibrate(VibrationManager::HapticTypes::LightImpact);
  _targetRotation = _selectRotation;
  ComputeTarget(data.position);
}

void FakeWatch_DragObjects::OnObjectDragged(const PointerData& data) {
  if (enableInput) ComputeTarget(data.position);
}

void FakeWatch_DragObjects::OnObjectReleased(const PointerData&) {
  if (!enableInput) return;
  // The distance is the one from the last Update and belongs to the part, not the finger: a quick
  // flick onto the place can still be refused.
  if (_distanceToPlace < _distanceToAccept && _place && _place->correctPoint) {
    // Also stops the smoothing in Update, which would otherwise pull against the settling tween.
    enableInput = false;
    // Keeps the world position, so the part glides to local zero instead of jumping.
    transform()->SetParent(_place->correctPoint.Get(), true);
    PlacedCorrectly.Raise();
    engine::Tween::MoveLocal(gameObject(), engine::Vector3(0.0f), SettleSeconds).SetOnComplete([] {
      VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
    });
    _targetRotation = engine::Vector3(0.0f);
    return;
  }
  VibrationManager::TransientVibration(0.8f, 0.2f);
  _targetMovementPosition = _initialPosition;
  _targetRotation = _initialRotation;
}

void FakeWatch_DragObjects::Update() {
  const float dt = engine::Time::deltaTime();
  if (enableInput)
    transform()->SetPosition(
        engine::Vec::SmoothDamp(transform()->position(), _targetMovementPosition, _velocity, _smoothDampTime, dt));
  // Covers a share of the remaining angle each frame, about 0.12 at 60 frames a second, so the
  // turn eases out.
  transform()->SetLocalRotation(
      engine::Quat::Slerp(transform()->localRotation(), engine::Quat::Euler(_targetRotation), RotationFactor * dt));
  if (_place) _distanceToPlace = engine::Vec::Distance(transform()->position(), _place->transform()->position());
}

}  // namespace MiniGames::FakeWatch
