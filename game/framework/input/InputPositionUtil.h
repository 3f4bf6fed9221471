#pragma once
// Screen point to world point on an axis plane, along the camera's ray through the point.
// A ray parallel to the plane (or a degenerate ray) gives no point.
#include <optional>

#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"

namespace MiniGameSystem::Input {

struct InputPositionUtil {
  // Where a ray pointing toward +z meets the plane z = t.
  static std::optional<engine::Vector3> ScreenToWorldPositionZ(const engine::Vector2& screenPoint,
                                                               const engine::Camera* camera, float t);
  // Where a downward ray meets the plane y = t.
  static std::optional<engine::Vector3> ScreenToWorldPosition(const engine::Vector2& screenPoint,
                                                              const engine::Camera* camera, float t);
  static std::optional<engine::Vector3> ScreenToWorldPosition(const engine::Vector3& screenPoint,
                                                              const engine::Camera* camera, float t);
  // Where a ray pointing toward +x meets the plane x = t.
  static std::optional<engine::Vector3> ScreenToWorldPositionX(const engine::Vector2& screenPoint,
                                                               const engine::Camera* camera, float t);
};

}  // namespace MiniGameSystem::Input
