// The collider half of pointer routing: the nearest collider under a screen point, trying
// every enabled camera that has a physics raycaster, highest depth first.
#include "platform/engine/input/PointerRouter.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Physics.h"

namespace engine {

std::optional<RaycastResult> PointerRouter::PickColliderThroughCameras(const Vector2& screenPoint) {
  for (PhysicsRaycaster* raycaster : PhysicsRaycaster::ByDepth()) {
    auto hit = raycaster->Raycast(screenPoint);
    if (!hit || !hit->collider) continue;
    RaycastResult r;
    r.gameObject = hit->gameObject();
    r.worldPosition = hit->point;
    r.distance = hit->distance;
    r.screenPosition = screenPoint;
    r.eventCamera = raycaster->eventCamera();
    return r;
  }
  return std::nullopt;
}

}  // namespace engine
