#pragma once
// World-space collision shapes and their exact tests: overlap of two shapes, overlap of a
// shape with a sphere or an oriented box, and the first hit of a ray. A mesh collider is
// an oriented box here.
#include <optional>

#include "platform/engine/Geometry.h"

namespace engine::shapes {

enum class Kind { Sphere, Box, Capsule };

struct Shape {
  Kind kind = Kind::Sphere;
  Vector3 center{0.0f};
  glm::mat3 axes{1.0f};       // box: unit axes as columns
  Vector3 halfExtents{0.0f};  // box
  float radius = 0;           // sphere, capsule
  Vector3 a{0.0f}, b{0.0f};   // capsule: segment ends (the centres of its end spheres)
  Bounds bounds;              // world AABB

  static Shape MakeSphere(const Vector3& center, float radius);
  static Shape MakeBox(const Vector3& center, const glm::mat3& unitAxes, const Vector3& halfExtents);
  static Shape MakeCapsule(const Vector3& a, const Vector3& b, float radius);
};

struct RayHit {
  float distance = 0;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
};

bool Overlap(const Shape& s, const Shape& t);
// First hit within maxDistance; none when the ray starts inside the shape or misses.
std::optional<RayHit> Raycast(const Shape& s, const Ray& ray, float maxDistance);
// The point of the shape nearest to p (p itself when inside).
Vector3 ClosestPoint(const Shape& s, const Vector3& p);

}  // namespace engine::shapes
