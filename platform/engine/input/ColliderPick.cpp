// The collider half of pointer routing: the nearest collider under a screen point, trying
// every enabled camera that has a physics raycaster, highest depth first.
#include "platform/engine/input/PointerRouter.h"

#if __has_include("platform/engine/Camera.h")
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Physics.h"
#define VERIMO_HAS_CAMERAS 1
#endif

namespace engine {

std::optional<RaycastResult> PointerRouter::PickColliderThroughCameras(const Vector2& screenPoint) {
#ifdef VERIMO_HAS_CAMERAS
  for (PhysicsRaycaster* raycaster : PhysicsRaycaster::ByDepth()) {
    auto hit = raycaster->Raycast(screenPoint);
    if (!hit || !hit->collider) continue;
    RaycastResult r;
    r.gameObject = hit->gameObject();
    r.worldPosition = hit->point;
    r.distance = hit->distance;
    r.screenPosition = screenPoint;
    return r;
  }
#else
  (void)screenPoint;
#endif
  return std::nullopt;
}

}  // namespace engine
