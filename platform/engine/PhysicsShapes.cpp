/*
 * Builds collision shapes in world space and answers exact questions about them: whether two
 * overlap, where a ray first enters one, and which point of one lies nearest to a given point. The
 * Make functions fill a shape together with its world bounds. Overlap and Raycast consult those
 * bounds first and run the exact test for the kinds involved only when the bounds pass. A sphere
 * is treated as a point with a radius and a capsule as a segment with a radius, so their overlaps
 * compare squared distances. Box work runs in the box's own frame. No state is kept between calls.
 */
#include "platform/engine/PhysicsShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::shapes {
namespace {

constexpr float kEps = 1e-6f;

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  Vector3 ab = b - a;
  float len2 = glm::dot(ab, ab);
  // A segment shorter than kEps counts as the point a, which also keeps a vanishing len2 out of
  // the division below.
  if (len2 < kEps * kEps) return a;
  float t = std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
  return a + ab * t;
}

// Closest points of segments p1q1 and p2q2; returns the squared distance.
float SegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                     Vector3& c2) {
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = glm::dot(d1, d1), e = glm::dot(d2, d2), f = glm::dot(d2, r);
  float s = 0, t = 0;
  // Either segment may have shrunk to a point. Those cases are split off because a and e are
  // divisors further down.
  if (a <= kEps && e <= kEps) {
    c1 = p1;
    c2 = p2;
    return glm::dot(c1 - c2, c1 - c2);
  }
  if (a <= kEps) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= kEps) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2), denom = a * e - b * b;
      // Nearly parallel segments bring denom close to zero and have many equally near pairs, so s
      // starts at 0 and t follows from it.
      s = denom > kEps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Here t is the best spot on the second line for this s. When it leaves 0..1 it is pinned to
      // that end and s is solved again, or c1 would still belong to the unpinned t. With b = 2, s
      // = 1, f = 1 and e = 1, t comes out as 3 and is pinned to 1.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
  return glm::dot(c1 - c2, c1 - c2);
}

// The transpose stands in for the inverse, which holds only while the axes are perpendicular and
// of unit length.
Vector3 ToBoxLocal(const Shape& box, const Vector3& p) { return glm::transpose(box.axes) * (p - box.center); }

Vector3 ClosestOnBox(const Shape& box, const Vector3& p) {
  // A point inside the box passes the clamp unchanged, so its distance to the box comes out as
  // zero, up to rounding.
  Vector3 local = glm::clamp(ToBoxLocal(box, p), -box.halfExtents, box.halfExtents);
  return box.center + box.axes * local;
}

float SqrDistanceToBox(const Shape& box, const Vector3& p) {
  Vector3 d = p - ClosestOnBox(box, p);
  return glm::dot(d, d);
}

// Squared distance from segment ab to the box: the distance is convex along the segment,
// so a golden-section search finds its minimum.
float SqrDistanceSegmentBox(const Shape& box, const Vector3& a, const Vector3& b) {
  // This ratio satisfies g * g = 1 - g, so after each cut one old probe lands where a new one is
  // needed and only one distance has to be computed per step.
  constexpr float g = 0.6180339887f;
  float lo = 0, hi = 1;
  auto f = [&](float t) { return SqrDistanceToBox(box, a + (b - a) * t); };
  float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
  float f1 = f(x1), f2 = f(x2);
  // Each step keeps about 0.618 of the interval, so some 34 steps bring it below 1e-7. The cap
  // ends the loop even if rounding stops the shrinking.
  for (int i = 0; i < 48 && hi - lo > 1e-7f; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - g * (hi - lo);
      f1 = f(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + g * (hi - lo);
      f2 = f(x2);
    }
  }
  // The probes stay strictly between the ends, so both ends are measured separately for a minimum
  // that lies there.
  return std::min({f(0.0f), f(1.0f), f1, f2});
}

// Gives up at the first axis where the distance between the centres exceeds the sum of both
// projected half-widths. Boxes that just touch count as overlapping.
bool BoxBox(const Shape& A, const Shape& B) {
  // Separating axis test on the 15 axes of two oriented boxes.
  glm::mat3 R, AbsR;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[j][i] = glm::dot(A.axes[i], B.axes[j]);
      // For nearly parallel edges the cross axis shrinks to almost nothing and rounding could pose
      // as a gap. The small margin tips such cases towards overlap.
      AbsR[j][i] = std::fabs(R[j][i]) + kEps;
    }
  Vector3 tw = B.center - A.center;
  Vector3 t(glm::dot(tw, A.axes[0]), glm::dot(tw, A.axes[1]), glm::dot(tw, A.axes[2]));
  const Vector3& a = A.halfExtents;
  const Vector3& b = B.halfExtents;
  for (int i = 0; i < 3; ++i) {
    float ra = a[i], rb = b[0] * AbsR[0][i] + b[1] * AbsR[1][i] + b[2] * AbsR[2][i];
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = a[0] * AbsR[j][0] + a[1] * AbsR[j][1] + a[2] * AbsR[j][2], rb = b[j];
    float d = t[0] * R[j][0] + t[1] * R[j][1] + t[2] * R[j][2];
    if (std::fabs(d) > ra + rb) return false;
  }
  // The nine cross products of an axis of A with an axis of B. Face axes alone would miss boxes
  // that are separated only edge to edge.
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = a[i1] * AbsR[j][i2] + a[i2] * AbsR[j][i1];
      float rb = b[j1] * AbsR[j2][i] + b[j2] * AbsR[j1][i];
      float d = t[i2] * R[j][i1] - t[i1] * R[j][i2];
      if (std::fabs(d) > ra + rb) return false;
    }
  }
  return true;
}

std::optional<RayHit> RaySphere(const Vector3& c, float r, const Ray& ray) {
  Vector3 m = ray.origin - c;
  // These terms solve t * t + 2bt + cc = 0, which is the sphere equation only for a ray direction
  // of unit length.
  float b = glm::dot(m, ray.direction), cc = glm::dot(m, m) - r * r;
  if (cc <= 0) return std::nullopt;  // starts inside
  if (b > 0) return std::nullopt;
  float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  // The smaller root is the entry point. From 5 units in front of the centre of a sphere of radius
  // 1, b = -5 and cc = 24, so disc = 1 and t = 4.
  float t = -b - std::sqrt(disc);
  RayHit hit;
  hit.distance = std::max(t, 0.0f);
  hit.point = ray.GetPoint(hit.distance);
  hit.normal = Vec::Normalize(hit.point - c);
  return hit;
}

std::optional<RayHit> RayBox(const Shape& box, const Ray& ray) {
  Vector3 o = ToBoxLocal(box, ray.origin);
  Vector3 d = glm::transpose(box.axes) * ray.direction;
  const Vector3& h = box.halfExtents;
  if (std::fabs(o.x) <= h.x && std::fabs(o.y) <= h.y && std::fabs(o.z) <= h.z) return std::nullopt;
  float tmin = -1e30f, tmax = 1e30f;
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    // The ray runs parallel to this pair of faces: it either stays between them all the way or can
    // never hit.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < -h[i] || o[i] > h[i]) return std::nullopt;
      continue;
    }
    float inv = 1.0f / d[i];
    float t1 = (-h[i] - o[i]) * inv, t2 = (h[i] - o[i]) * inv;
    float s = -1.0f;  // entering through the -h face
    if (t1 > t2) {
      std::swap(t1, t2);
      s = 1.0f;
    }
    // The box is entered only once the ray is within all three slabs, so the latest entry gives
    // both distance and face. Entries at 2 and 3 give a hit at 3 on the second axis.
    if (t1 > tmin) {
      tmin = t1;
      axis = i;
      sign = s;
    }
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  // A negative entry for a ray that starts outside means the box lies behind it.
  if (axis < 0 || tmin < 0) return std::nullopt;
  RayHit hit;
  hit.distance = tmin;
  hit.point = ray.GetPoint(tmin);
  hit.normal = box.axes[axis] * sign;
  return hit;
}

std::optional<RayHit> RayCapsule(const Shape& cap, const Ray& ray) {
  Vector3 cp = ClosestOnSegment(cap.a, cap.b, ray.origin);
  // The start is tested against the whole capsule before its parts. A ray starting inside the
  // cylinder but outside both end spheres would otherwise report one of them as a hit.
  if (glm::dot(ray.origin - cp, ray.origin - cp) <= cap.radius * cap.radius) return std::nullopt;
  std::optional<RayHit> best;
  auto consider = [&](const std::optional<RayHit>& h) {
    if (h && (!best || h->distance < best->distance)) best = h;
  };
  consider(RaySphere(cap.a, cap.radius, ray));
  consider(RaySphere(cap.b, cap.radius, ray));
  // The side of the cylinder between the two ends.
  Vector3 axis = cap.b - cap.a;
  float len = Vec::Magnitude(axis);
  if (len > kEps) {
    Vector3 n = axis / len;
    Vector3 m = ray.origin - cap.a;
    // Taking out the part along the axis turns the cylinder into a circle seen end on, solved as a
    // quadratic in t.
    Vector3 dp = ray.direction - n * glm::dot(ray.direction, n);
    Vector3 mp = m - n * glm::dot(m, n);
    float A = glm::dot(dp, dp), B = 2 * glm::dot(dp, mp), C = glm::dot(mp, mp) - cap.radius * cap.radius;
    float disc = B * B - 4 * A * C;
    // A ray almost parallel to the axis can enter only through an end sphere, and A would be a
    // divisor near zero.
    if (A > kEps && disc >= 0) {
      float t = (-B - std::sqrt(disc)) / (2 * A);
      if (t >= 0) {
        Vector3 p = ray.GetPoint(t);
        float along = glm::dot(p - cap.a, n);
        if (along >= 0 && along <= len) {
          RayHit h;
          h.distance = t;
          h.point = p;
          h.normal = Vec::Normalize(p - (cap.a + n * along));
          consider(h);
        }
      }
    }
  }
  return best;
}

}  // namespace

Shape Shape::MakeSphere(const Vector3& center, float radius) {
  Shape s;
  s.kind = Kind::Sphere;
  s.center = center;
  // The sign is dropped because Overlap adds radii before squaring, where a negative one would
  // shrink the sum.
  s.radius = std::fabs(radius);
  s.bounds = Bounds(center, Vector3(s.radius * 2));
  return s;
}

Shape Shape::MakeBox(const Vector3& center, const glm::mat3& unitAxes, const Vector3& halfExtents) {
  Shape s;
  s.kind = Kind::Box;
  s.center = center;
  s.axes = unitAxes;
  s.halfExtents = glm::abs(halfExtents);
  Vector3 e(0.0f);
  // Each axis adds its reach in world x, y and z. A box with half extents of 1 turned 45 degrees
  // about z reaches 0.707 + 0.707 = 1.414 along x.
  for (int i = 0; i < 3; ++i) e += glm::abs(unitAxes[i]) * s.halfExtents[i];
  s.bounds.center = center;
  s.bounds.extents = e;
  return s;
}

Shape Shape::MakeCapsule(const Vector3& a, const Vector3& b, float radius) {
  Shape s;
  s.kind = Kind::Capsule;
  s.a = a;
  s.b = b;
  s.radius = std::fabs(radius);
  s.center = (a + b) * 0.5f;
  s.bounds = Bounds::FromMinMax(glm::min(a, b) - Vector3(s.radius), glm::max(a, b) + Vector3(s.radius));
  return s;
}

bool Overlap(const Shape& s, const Shape& t) {
  if (!s.bounds.Intersects(t.bounds)) return false;
  // Ordering the kinds leaves six pairings to handle instead of nine. The swapped call is in
  // order, so this recurses at most once.
  if (static_cast<int>(s.kind) > static_cast<int>(t.kind)) return Overlap(t, s);
  switch (s.kind) {
    case Kind::Sphere:
      switch (t.kind) {
        case Kind::Sphere: {
          float r = s.radius + t.radius;
          return glm::dot(s.center - t.center, s.center - t.center) <= r * r;
        }
        case Kind::Box:
          return SqrDistanceToBox(t, s.center) <= s.radius * s.radius;
        case Kind::Capsule: {
          Vector3 c = ClosestOnSegment(t.a, t.b, s.center);
          float r = s.radius + t.radius;
          return glm::dot(c - s.center, c - s.center) <= r * r;
        }
      }
      break;
    case Kind::Box:
      if (t.kind == Kind::Box) return BoxBox(s, t);
      return SqrDistanceSegmentBox(s, t.a, t.b) <= t.radius * t.radius;
    case Kind::Capsule: {
      Vector3 c1, c2;
      float r = s.radius + t.radius;
      return SegmentSegment(s.a, s.b, t.a, t.b, c1, c2) <= r * r;
    }
  }
  return false;
}

std::optional<RayHit> Raycast(const Shape& s, const Ray& ray, float maxDistance) {
  // The negated comparison also turns away a NaN distance, which a plain test for below zero would
  // let through.
  if (ray.IsDegenerate() || !(maxDistance >= 0)) return std::nullopt;
  auto entry = s.bounds.IntersectRay(ray);
  if (!entry || *entry > maxDistance) return std::nullopt;
  std::optional<RayHit> hit;
  switch (s.kind) {
    case Kind::Sphere: hit = RaySphere(s.center, s.radius, ray); break;
    case Kind::Box: hit = RayBox(s, ray); break;
    case Kind::Capsule: hit = RayCapsule(s, ray); break;
  }
  // The bounds can be entered well before the shape itself, so the exact distance is checked
  // against the limit again.
  if (hit && hit->distance > maxDistance) return std::nullopt;
  return hit;
}

Vector3 ClosestPoint(const Shape& s, const Vector3& p) {
  switch (s.kind) {
    case Kind::Sphere: {
      Vector3 d = p - s.center;
      float len = Vec::Magnitude(d);
      // The radius is not negative, so the division is reached only with len above zero.
      return len <= s.radius ? p : s.center + d * (s.radius / len);
    }
    case Kind::Box: return ClosestOnBox(s, p);
    case Kind::Capsule: {
      Vector3 c = ClosestOnSegment(s.a, s.b, p);
      Vector3 d = p - c;
      float len = Vec::Magnitude(d);
      return len <= s.radius ? p : c + d * (s.radius / len);
    }
  }
  return p;
}

}  // namespace engine::shapes
