#pragma once
// Math on GLM with the engine's conventions: left-handed, y up, z forward; Euler angles in
// degrees, applied z, then x, then y. Every helper has a defined result (never NaN) for
// degenerate input.
#define GLM_FORCE_DEPTH_ZERO_TO_ONE
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // glm stores (w, x, y, z); construct with Quaternion(w, x, y, z)
using Matrix4x4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92f, 0.016f, 1}; }
  static Color Lerp(const Color& a, const Color& b, float t);
};

namespace Vectors {
inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Down{0, -1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Back{0, 0, -1};
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Left{-1, 0, 0};
}  // namespace Vectors

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = PI / 180.0f;
  static constexpr float Rad2Deg = 180.0f / PI;
  static constexpr float Epsilon = 1.17549435e-38f;

  static float Clamp(float v, float lo, float hi);
  static float Clamp01(float v);
  static int Clamp(int v, int lo, int hi);
  static float Lerp(float a, float b, float t);  // t clamped to [0, 1]
  static float LerpUnclamped(float a, float b, float t);
  static float InverseLerp(float a, float b, float v);  // 0 when a == b
  static float MoveTowards(float current, float target, float maxDelta);
  static float Repeat(float t, float length);    // 0 when length is 0
  static float PingPong(float t, float length);  // 0 when length is 0
  static float DeltaAngle(float current, float target);  // in (-180, 180]
  static float LerpAngle(float a, float b, float t);
  static bool Approximately(float a, float b);
  // Critically damped spring towards target; velocity is the caller's state. A smooth time
  // of 0 is taken as the smallest positive one; a delta time of 0 leaves current unchanged.
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                          float deltaTime, float maxSpeed = 3.4e38f);
  static float Sign(float v);  // 1 for v >= 0, as the engine does
  static int RoundToInt(float v);
  static int FloorToInt(float v);
  static int CeilToInt(float v);
  // Division that yields the fallback instead of infinity or NaN.
  static float SafeDivide(float numerator, float denominator, float fallback = 0.0f);
};

namespace Vec {
float Magnitude(const Vector3& v);
float SqrMagnitude(const Vector3& v);
float Distance(const Vector3& a, const Vector3& b);
Vector3 Normalize(const Vector3& v);  // zero vector for (near) zero input
Vector2 Normalize(const Vector2& v);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped
Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
// Spherical, t clamped: the direction turns by t of the angle between a and b, the length goes
// linearly. Opposite directions turn about an axis perpendicular to a; a zero vector gives Lerp.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float deltaTime, float maxSpeed = 3.4e38f);
float Angle(const Vector3& from, const Vector3& to);  // degrees; 0 for a zero vector
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
bool IsFinite(const Vector3& v);
}  // namespace Vec

namespace Quat {
Quaternion Identity();
// Degrees; applied z, then x, then y.
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// Degrees in [0, 360), the inverse of Euler up to equivalent angles.
Vector3 EulerAngles(const Quaternion& q);
Quaternion AngleAxis(float degrees, const Vector3& axis);  // identity for a zero axis
// Rotation whose z axis looks along forward and whose y axis is as close to up as possible.
// Identity for a zero forward; with forward parallel to up, the rotation from z to forward.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vectors::Up);
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);  // t clamped; shortest path
Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
Quaternion Inverse(const Quaternion& q);
Quaternion Normalize(const Quaternion& q);  // identity for a zero quaternion
float Angle(const Quaternion& a, const Quaternion& b);  // degrees
Vector3 Rotate(const Quaternion& q, const Vector3& v);
}  // namespace Quat

}  // namespace engine
