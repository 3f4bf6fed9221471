/*
 * Implements scalar, colour, vector and quaternion helpers as pure functions, apart from the two
 * SmoothDamp springs, which also update the caller's velocity. The parts build on each other: the
 * vector Slerp turns its direction with FromToRotation and SlerpUnclamped, and the rotation
 * builders count on Vec::Normalize giving an exact zero vector for very short input. EulerAngles
 * undoes the multiplication order used in Euler, so the two must change together. Thresholds and
 * clamps guard divisions and inverse cosines against degenerate input and rounding.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

float Mathf::Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Mathf::Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
int Mathf::Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
float Mathf::Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float Mathf::LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float Mathf::InverseLerp(float a, float b, float v) {
  // Equal ends would divide by zero. Descending ranges work: InverseLerp(10, 0, 2.5) is -7.5 / -10
  // = 0.75.
  if (a == b) return 0.0f;
  return Clamp01((v - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  // Returning the target within reach prevents overshoot and lets callers compare for arrival
  // exactly. A negative maxDelta never gets here and moves away from the target.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::Repeat(float t, float length) {
  // The negated comparison also turns away a NaN length, which a plain length <= 0 would let
  // through.
  if (!(length > 0.0f) || !std::isfinite(t) || !std::isfinite(length)) return 0.0f;
  // Floor rather than truncation makes negative values wrap upwards: Repeat(-30, 360) is -30 + 1 *
  // 360 = 330. For a tiny negative t rounding can give length itself, so callers can't rely on the
  // result being strictly below it.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  // One full cycle is up and back, so the period is twice the length: with length 3, t = 4 gives 3
  // - |4 - 3| = 2.
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
  // Repeat brings the difference into one turn, then the upper half becomes negative: from 350 to
  // 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

bool Mathf::Approximately(float a, float b) {
  // The tolerance is a millionth of the larger magnitude. The tiny second term keeps it above
  // zero, so that two zeros pass the strict comparison.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                        float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // This polynomial stands in for exp(-x), the decay of the spring over the step, and stays
  // between 0 and 1 for positive x.
  float expo = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  // Limiting the distance to the target limits the speed. The spring then aims at a nearer,
  // temporary target, while originalTo keeps the real one for the overshoot test.
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * expo;
  float output = target + (change + temp) * expo;
  // The two sides agree when the step has passed the real target from either direction. The result
  // is then pinned there and the velocity becomes 0, because output was just set to originalTo.
  if ((originalTo - current > 0.0f) == (output > originalTo)) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

float Mathf::Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int Mathf::RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
int Mathf::FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int Mathf::CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }

float Mathf::SafeDivide(float numerator, float denominator, float fallback) {
  if (denominator == 0.0f) return fallback;
  float r = numerator / denominator;
  // A non-zero but tiny denominator can still overflow, so the quotient is tested as well.
  return std::isfinite(r) ? r : fallback;
}

namespace Vec {

float Magnitude(const Vector3& v) { return std::sqrt(glm::dot(v, v)); }
float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
float Distance(const Vector3& a, const Vector3& b) { return Magnitude(a - b); }

Vector3 Normalize(const Vector3& v) {
  float m = Magnitude(v);
  // Input no longer than 1e-5 becomes exactly zero, which AngleAxis, FromToRotation and
  // LookRotation test for with ==.
  return m > 1e-5f ? v / m : Vector3(0.0f);
}

Vector2 Normalize(const Vector2& v) {
  float m = std::sqrt(glm::dot(v, v));
  return m > 1e-5f ? v / m : Vector2(0.0f);
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  float la = Magnitude(a), lb = Magnitude(b);
  if (la < 1e-5f || lb < 1e-5f) return LerpUnclamped(a, b, t);
  // The full rotation from a to b is scaled down to its fraction t, then applied to the unit
  // direction of a; the length is interpolated separately.
  Quaternion turn = Quat::SlerpUnclamped(Quat::Identity(), Quat::FromToRotation(a, b), t);
  return turn * (a / la) * (la + (lb - la) * t);
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  Vector3 d = target - current;
  float dist = Magnitude(d);
  // The zero test matters when maxDistanceDelta is negative: the first test then fails and the
  // division below would be 0 / 0.
  if (dist <= maxDistanceDelta || dist == 0.0f) return target;
  return current + d / dist * maxDistanceDelta;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float expo = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  Vector3 change = current - target;
  Vector3 originalTo = target;
  // The limit applies to the vector's length, not to each axis, so a limited move keeps its
  // direction.
  change = ClampMagnitude(change, maxSpeed * smoothTime);
  Vector3 t = current - change;
  Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * expo;
  Vector3 output = t + (change + temp) * expo;
  // A positive dot product means the output lies beyond the target as seen from current, the
  // vector form of the scalar overshoot test.
  if (glm::dot(originalTo - current, output - originalTo) > 0.0f) {
    output = originalTo;
    velocity = (output - originalTo) / deltaTime;
  }
  return output;
}

float Angle(const Vector3& from, const Vector3& to) {
  float denom = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denom < 1e-15f) return 0.0f;
  // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN.
  float d = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(d) * Mathf::Rad2Deg;
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  float sq = SqrMagnitude(planeNormal);
  if (sq < Mathf::Epsilon) return v;
  // Dividing by the squared length means the normal needn't be a unit vector.
  return v - planeNormal * (glm::dot(v, planeNormal) / sq);
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  float sq = SqrMagnitude(v);
  if (sq > maxLength * maxLength && sq > 0.0f) return v / std::sqrt(sq) * maxLength;
  return v;
}

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace Vec

namespace Quat {

Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

Quaternion Euler(float x, float y, float z) {
  Quaternion qx = glm::angleAxis(x * Mathf::Deg2Rad, Vector3(1, 0, 0));
  Quaternion qy = glm::angleAxis(y * Mathf::Deg2Rad, Vector3(0, 1, 0));
  Quaternion qz = glm::angleAxis(z * Mathf::Deg2Rad, Vector3(0, 0, 1));
  // Quaternion products act from right to left, so z turns first, then x, then y.
  return Normalize(qy * qx * qz);
}

Quaternion Euler(const Vector3& d) { return Euler(d.x, d.y, d.z); }

namespace {
float Wrap360(float degrees) {
  float r = Mathf::Repeat(degrees, 360.0f);
  // Angles a hair below a full turn read as 0, so rounding noise around zero doesn't show as
  // 359.9999.
  return r >= 360.0f - 1e-4f ? 0.0f : r;
}
}  // namespace

Vector3 EulerAngles(const Quaternion& q) {
  glm::mat3 m = glm::mat3_cast(Normalize(q));
  // GLM matrices are indexed by column first; this lets the formulas below use row, column order.
  auto R = [&](int row, int col) { return m[col][row]; };
  // For the y * x * z order, element (1, 2) is minus the sine of the x angle.
  float sx = std::clamp(-R(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(R(0, 2), R(2, 2));
    z = std::atan2(R(1, 0), R(1, 1));
  } else {  // gimbal lock: fold the roll into the yaw
    // With x at 90 degrees, y and z turn about the same axis and only their difference can be
    // recovered: Euler(90, 30, 10) reads back as about (90, 20, 0).
    z = 0.0f;
    y = std::atan2(-R(2, 0), R(0, 0));
  }
  return {Wrap360(x * Mathf::Rad2Deg), Wrap360(y * Mathf::Rad2Deg), Wrap360(z * Mathf::Rad2Deg)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  Vector3 a = Vec::Normalize(axis);
  if (a == Vector3(0.0f)) return Identity();
  return glm::angleAxis(degrees * Mathf::Deg2Rad, a);
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  Vector3 f = Vec::Normalize(from), t = Vec::Normalize(to);
  if (f == Vector3(0.0f) || t == Vector3(0.0f)) return Identity();
  float d = glm::dot(f, t);
  if (d > 1.0f - 1e-6f) return Identity();
  if (d < -1.0f + 1e-6f) {
    // For opposite directions the cross product of the two vanishes, so an axis perpendicular to f
    // is picked. If f lies along x, that product is zero too and y is used instead.
    Vector3 axis = glm::cross(f, Vector3(1, 0, 0));
    if (Vec::SqrMagnitude(axis) < 1e-6f) axis = glm::cross(f, Vector3(0, 1, 0));
    return glm::angleAxis(Mathf::PI, Vec::Normalize(axis));
  }
  Vector3 axis = Vec::Normalize(glm::cross(f, t));
  return glm::angleAxis(std::acos(std::clamp(d, -1.0f, 1.0f)), axis);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  Vector3 f = Vec::Normalize(forward);
  if (f == Vector3(0.0f)) return Identity();
  // The operand order gives the left-handed frame: up (0, 1, 0) and forward (0, 0, 1) yield right
  // (1, 0, 0).
  Vector3 r = glm::cross(up, f);
  if (Vec::SqrMagnitude(r) < 1e-10f) return FromToRotation(Vector3(0, 0, 1), f);
  r = Vec::Normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: x, y, z axes
  return Normalize(glm::quat_cast(m));
}

Quaternion SlerpUnclamped(const Quaternion& a0, const Quaternion& b0, float t) {
  Quaternion a = Normalize(a0), b = Normalize(b0);
  float d = glm::dot(a, b);
  // A quaternion and its negative are the same rotation; flipping one takes the shorter arc.
  if (d < 0.0f) {
    b = -b;
    d = -d;
  }
  // For nearly equal rotations sin(theta) below nears zero, so a normalized linear blend replaces
  // the division by it.
  if (d > 0.9995f) return Normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t,
                                               a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
  float theta = std::acos(std::clamp(d, -1.0f, 1.0f));
  float s = std::sin(theta);
  float wa = std::sin((1.0f - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Normalize(Quaternion(wa * a.w + wb * b.w, wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Lerp(const Quaternion& a0, const Quaternion& b0, float t) {
  t = Mathf::Clamp01(t);
  Quaternion a = Normalize(a0), b = Normalize(b0);
  if (glm::dot(a, b) < 0.0f) b = -b;
  return Normalize(Quaternion(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as equal. Differences under roughly 0.16 degrees are
  // reported as 0.
  float d = std::min(std::fabs(glm::dot(Normalize(a), Normalize(b))), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return Normalize(to);
  // The step becomes a fraction of the whole angle, capped at arrival: 30 degrees out of 90 gives
  // t = 1/3. The zero angle was handled above, so the division is defined.
  return SlerpUnclamped(from, to, std::min(1.0f, maxDegreesDelta / angle));
}

Quaternion Inverse(const Quaternion& q) { return glm::inverse(Normalize(q)); }

Quaternion Normalize(const Quaternion& q) {
  float len = std::sqrt(glm::dot(q, q));
  // The negated test catches NaN lengths along with near-zero ones.
  if (!(len > 1e-12f) || !std::isfinite(len)) return Identity();
  return Quaternion(q.w / len, q.x / len, q.y / len, q.z / len);
}

Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

}  // namespace Quat
}  // namespace engine
