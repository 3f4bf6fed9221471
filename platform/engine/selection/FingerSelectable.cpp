/*
 * Turns a routed press into a selection registered with the touch selection system, and ends it
 * with or without a finger-up event. Both endings go through Clear, which resets the fields before
 * it leaves the system's held list.
 */
#include "platform/engine/selection/FingerSelectable.h"

#include "platform/engine/Camera.h"
#include "platform/engine/selection/TouchSelectionRoot.h"
#include "platform/engine/selection/TouchSelectionSystem.h"

namespace engine {

FingerSelectable::FingerSelectable() { SetFrameCallbacks(CallbackNone); }

FingerSelectable::~FingerSelectable() {
  if (isSelected())
    if (auto* system = TouchSelectionSystem::IfExists()) system->Drop(this);
}

Camera* FingerSelectable::pressCamera() const { return _pressCamera.Get(); }

void FingerSelectable::Deselect() {
  if (isSelected()) Clear();
}

void FingerSelectable::OnPointerDown(const PointerEventData& data) {
  if (isSelected()) return;  // held by another finger
  if (TouchSelectionRoot* root = TouchSelectionRoot::NearestTo(gameObject()); root && !root->enabled()) return;
  auto& system = TouchSelectionSystem::Current();
  if (system.HeldBy(data.pointerId)) return;
  // All three fields are set before the handlers run, so a handler that calls Deselect finds a
  // complete selection to end.
  _finger = data.pointerId;
  _pressCamera = data.pointerPressRaycast.eventCamera;
  _selection = system.Hold(this);
  OnSelected.Invoke(_finger);
}

void FingerSelectable::OnDisable() { Deselect(); }

void FingerSelectable::Clear() {
  _finger = -1;
  _selection = 0;
  _pressCamera.Reset();
  if (auto* system = TouchSelectionSystem::IfExists()) system->Drop(this);
}

void FingerSelectable::FingerUp() {
  // Copied first, because Clear resets _finger to -1.
  int finger = _finger;
  Clear();
  OnSelectedFingerUp.Invoke(finger);
}

}  // namespace engine
