/*
 * Moves its object with a finger by projecting the finger's last and current points onto a plane
 * through the object and adding the difference. The plane faces along z, so x and y change and z
 * stays. Follow keeps the selection id and last point between calls, and a new id only sets the
 * starting point.
 */
#include "platform/engine/selection/FingerDrag.h"

#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Geometry.h"
#include "platform/engine/Log.h"
#include "platform/engine/selection/FingerSelectable.h"
#include "platform/engine/selection/TouchSelectionSystem.h"

namespace engine {

FingerDrag::FingerDrag() { SetFrameCallbacks(CallbackNone); }

FingerDrag::~FingerDrag() {
  if (auto* system = TouchSelectionSystem::IfExists()) system->Remove(this);
}

void FingerDrag::OnEnable() { TouchSelectionSystem::Current().Add(this); }

void FingerDrag::OnDisable() {
  _following = 0;  // enabled again, it follows from where the finger is then
  if (auto* system = TouchSelectionSystem::IfExists()) system->Remove(this);
}

FingerSelectable* FingerDrag::FollowedSelectable() {
  if (FingerSelectable* s = selectable.Get()) return s;
  // An assigned selectable that was destroyed ends the search; one that was never assigned falls
  // through to the lookup, whose result is kept in _found.
  if (selectable.IsDestroyed()) return nullptr;
  if (FingerSelectable* s = _found.Get()) return s;
  _found = gameObject()->GetComponentInParent<FingerSelectable>(true);
  if (!_found && !_reportedNoSelectable) {
    Debug::LogError("FingerDrag on '" + name() + "' has no FingerSelectable to follow on its object or above it");
    _reportedNoSelectable = true;
  }
  return _found.Get();
}

Camera* FingerDrag::ViewCamera(const FingerSelectable& held) const {
  if (Camera* c = camera.Get()) return c;
  if (Camera* c = held.pressCamera()) return c;
  return Camera::main();
}

void FingerDrag::Follow(const FingerSelectable& held, const Vector2& finger) {
  if (_following != held.selectionId()) {
    _following = held.selectionId();
    _last = finger;
    return;
  }
  if (finger == _last) return;
  Vector2 last = _last;
  // Stored before the checks below, so motion that can't be projected is dropped and causes no
  // jump later.
  _last = finger;
  Camera* view = ViewCamera(held);
  if (!view) {
    // Comparing ids limits the error to once for each selection.
    if (_reportedNoCamera != _following)
      Debug::LogError("FingerDrag on '" + name() + "' has no camera to follow the finger through; it stays in place");
    _reportedNoCamera = _following;
    return;
  }
  Transform* t = transform();
  Vector3 position = t->position();
  Plane plane(Vectors::Forward, position);
  auto onPlane = [&](const Vector2& screen) -> std::optional<Vector3> {
    Ray ray = view->ScreenPointToRay(Vector3(screen, 0.0f));
    auto distance = plane.Raycast(ray);
    if (!distance || *distance < 0.0f) return std::nullopt;  // parallel to the plane, or behind the camera
    return ray.GetPoint(*distance);
  };
  // Both points go through the camera as it is now, so its own motion doesn't drag the object.
  auto from = onPlane(last), to = onPlane(finger);
  if (!from || !to) return;
  // Adding the difference keeps the object's offset from the finger: points (1, 1) and (3, 2) on
  // the plane move it by (2, 1).
  t->SetPosition(position + Vector3(to->x - from->x, to->y - from->y, 0.0f));
}

}  // namespace engine
