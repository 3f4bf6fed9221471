#pragma once
// Ray, axis-aligned bounds and plane, shared by physics, cameras and meshes.
#include <optional>

#include "platform/engine/Math.h"

namespace engine {

struct Ray {
  Vector3 origin{0.0f};
  Vector3 direction{0, 0, 1};  // unit length, or zero for a degenerate ray

  Ray() = default;
  Ray(const Vector3& o, const Vector3& d) : origin(o), direction(Vec::Normalize(d)) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
  bool IsDegenerate() const { return direction == Vector3(0.0f); }
};

// Axis-aligned box by centre and half size.
struct Bounds {
  Vector3 center{0.0f};
  Vector3 extents{0.0f};

  Bounds() = default;
  Bounds(const Vector3& c, const Vector3& size) : center(c), extents(size * 0.5f) {}
  static Bounds FromMinMax(const Vector3& min, const Vector3& max);

  Vector3 size() const { return extents * 2.0f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  void SetMinMax(const Vector3& min, const Vector3& max);
  void Encapsulate(const Vector3& point);
  void Encapsulate(const Bounds& other);
  void Expand(float amount);
  bool Contains(const Vector3& point) const;
  bool Intersects(const Bounds& other) const;
  Vector3 ClosestPoint(const Vector3& point) const;
  float SqrDistance(const Vector3& point) const;
  // Distance along the ray to the entry point (0 when the origin is inside); none on a miss.
  std::optional<float> IntersectRay(const Ray& ray) const;
  bool operator==(const Bounds&) const = default;
};

// n . p + distance = 0, with n of unit length.
struct Plane {
  Vector3 normal{0, 1, 0};
  float distance = 0;

  Plane() = default;
  Plane(const Vector3& inNormal, const Vector3& inPoint);
  Plane(const Vector3& inNormal, float d);
  float GetDistanceToPoint(const Vector3& p) const { return glm::dot(normal, p) + distance; }
  bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
  Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }
  // Distance along the ray to the plane, negative when the plane is behind the origin;
  // none for a ray parallel to the plane (or a degenerate plane or ray).
  std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace engine
