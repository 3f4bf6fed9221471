/*
 * Casts the camera's ray through a screen point and finds where it meets a plane across one axis.
 * The public functions differ only in the axis, the sign and the form of the screen point they
 * hand to one shared calculation, which returns nothing when no usable point exists.
 */
#include "game/framework/input/InputPositionUtil.h"

#include <cmath>

namespace MiniGameSystem::Input {
namespace {

// o + sign × n × (o[axis] − t) / s, with s the sine of the angle between the ray's direction
// and its projection on the plane across that axis: for a unit direction, |n[axis]|.
std::optional<engine::Vector3> OnPlane(const engine::Vector3& screenPoint, const engine::Camera* camera, int axis,
                                       float sign, float t) {
  if (!camera) return std::nullopt;
  const engine::Ray ray = camera->ScreenPointToRay(screenPoint);
  if (ray.IsDegenerate()) return std::nullopt;
  const float s = std::fabs(ray.direction[axis]);
  // Near zero the ray runs along the plane and the division would blow up. The negated comparison
  // also rejects NaN.
  if (!(s > 1e-6f)) return std::nullopt;
  // The sign is 1 for rays heading down the axis and -1 for rays heading up it. With origin y =
  // 10, t = 0 and direction y = -0.5, s is 0.5, the distance is 20 and y ends at 10 - 10 = 0.
  engine::Vector3 point = ray.origin + sign * ray.direction * ((ray.origin[axis] - t) / s);
  // Very large coordinates over a small s can still overflow to infinity.
  if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return std::nullopt;
  return point;
}

engine::Vector3 Point(const engine::Vector2& p) { return {p.x, p.y, 0.0f}; }

}  // namespace

std::optional<engine::Vector3> InputPositionUtil::ScreenToWorldPositionZ(const engine::Vector2& screenPoint,
                                                                         const engine::Camera* camera, float t) {
  return OnPlane(Point(screenPoint), camera, 2, -1.0f, t);
}

std::optional<engine::Vector3> InputPositionUtil::ScreenToWorldPosition(const engine::Vector2& screenPoint,
                                                                        const engine::Camera* camera, float t) {
  return OnPlane(Point(screenPoint), camera, 1, 1.0f, t);
}

std::optional<engine::Vector3> InputPositionUtil::ScreenToWorldPosition(const engine::Vector3& screenPoint,
                                                                        const engine::Camera* camera, float t) {
  return OnPlane(screenPoint, camera, 1, 1.0f, t);
}

std::optional<engine::Vector3> InputPositionUtil::ScreenToWorldPositionX(const engine::Vector2& screenPoint,
                                                                         const engine::Camera* camera, float t) {
  return OnPlane(Point(screenPoint), camera, 0, -1.0f, t);
}

}  // namespace MiniGameSystem::Input
