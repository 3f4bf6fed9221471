/*
 * Works out box and plane queries on the centre and half-size form of Bounds and the unit-normal
 * form of Plane. Box growth goes through SetMinMax, which converts corners back to that form,
 * while containment and overlap compare centre distances with half sizes, so touching counts as
 * inside. Ray results are distances because Ray normalizes its direction.
 */
#include "platform/engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) {
  Bounds b;
  b.SetMinMax(min, max);
  return b;
}

void Bounds::SetMinMax(const Vector3& mn, const Vector3& mx) {
  extents = (mx - mn) * 0.5f;
  center = mn + extents;
}

// A default Bounds is the single point at the origin, not an empty box: adding (4,0,0) to it gives
// x from 0 to 4. To fit a set of points, start from the first of them.
void Bounds::Encapsulate(const Vector3& p) { SetMinMax(glm::min(min(), p), glm::max(max(), p)); }

void Bounds::Encapsulate(const Bounds& o) { SetMinMax(glm::min(min(), o.min()), glm::max(max(), o.max())); }

// The amount is the growth of the full size, so 2 moves each face out by 1.
void Bounds::Expand(float amount) { extents += Vector3(amount * 0.5f); }

bool Bounds::Contains(const Vector3& p) const {
  Vector3 d = glm::abs(p - center);
  return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

bool Bounds::Intersects(const Bounds& o) const {
  Vector3 d = glm::abs(o.center - center);
  Vector3 e = extents + o.extents;
  return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& p) const { return glm::clamp(p, min(), max()); }

float Bounds::SqrDistance(const Vector3& p) const {
  Vector3 d = p - ClosestPoint(p);
  return glm::dot(d, d);
}

std::optional<float> Bounds::IntersectRay(const Ray& ray) const {
  if (ray.IsDegenerate()) return std::nullopt;
  // Each axis narrows the interval of t in which the ray is between the box's two faces. Starting
  // at 0 makes an inside origin return 0 and a box behind the ray miss.
  float tmin = 0.0f, tmax = std::numeric_limits<float>::infinity();
  Vector3 mn = min(), mx = max();
  for (int i = 0; i < 3; ++i) {
    float o = ray.origin[i], d = ray.direction[i];
    // A ray parallel to these faces never crosses them, so only its origin decides; dividing could
    // give 0 times infinity, a NaN.
    if (std::fabs(d) < 1e-12f) {
      if (o < mn[i] || o > mx[i]) return std::nullopt;
      continue;
    }
    float inv = 1.0f / d;
    float t1 = (mn[i] - o) * inv, t2 = (mx[i] - o) * inv;
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    // For x faces at -1 and 1 and a ray along +x, an origin at -5 gives 4 to 6 and so 4; an origin
    // at 5 gives -6 to -4, and tmax falls below 0.
    if (tmin > tmax) return std::nullopt;
  }
  return tmin;
}

// The distance reads the member normal, already unit length, which relies on normal being declared
// before distance.
Plane::Plane(const Vector3& inNormal, const Vector3& inPoint)
    : normal(Vec::Normalize(inNormal)), distance(-glm::dot(normal, inPoint)) {}

Plane::Plane(const Vector3& inNormal, float d) : normal(Vec::Normalize(inNormal)), distance(d) {}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  float denom = glm::dot(ray.direction, normal);
  // A zero direction or zero normal also ends here, as its dot product is 0.
  if (std::fabs(denom) < 1e-7f) return std::nullopt;
  float t = -(glm::dot(ray.origin, normal) + distance) / denom;
  if (!std::isfinite(t)) return std::nullopt;
  return t;
}

}  // namespace engine
