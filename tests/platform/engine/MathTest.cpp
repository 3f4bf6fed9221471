// Math conventions (left-handed, y up, z forward, Euler z-x-y) against hand-computed values,
// and the defined results of degenerate input.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/Math.h"

using namespace engine;

namespace {

// Compares the engine's math with fixed expected values, component by component for vectors and
// regardless of sign for rotations. The first test pins the Euler convention with numbers; the
// later ones build their expected rotations with Quat::Euler and so depend on it. Where input
// leaves the answer open, as with zero vectors, parallel directions or zero time, a test asks for
// a chosen fallback or just a finite result. The tests share no state, and only SmoothDamp carries
// some between calls, in the velocity passed to it.
void ExpectVec(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float tol = 1e-4f) {
  EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, tol) << "w" << a.w << " x" << a.x << " y" << a.y << " z" << a.z;
}

bool Finite(const Quaternion& q) {
  return std::isfinite(q.w) && std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z);
}

TEST(MathTest, EulerAppliesZThenXThenY) {
  // q = qy(45) * qx(30) * qz(60), worked out by hand from the half-angle products.
  Quaternion q = Quat::Euler(30, 45, 60);
  // The constructor takes w first. By the half angles, w = cos 22.5 * cos 15 * cos 30 + sin 22.5 *
  // sin 15 * sin 30 = 0.7728 + 0.0495 = 0.8224.
  ExpectSameRotation(q, Quaternion(0.8223632f, 0.3919038f, 0.2005621f, 0.3604234f));
  // The z turn leaves the forward axis alone. Pitching by 30 gives y = -sin 30 = -0.5, and the yaw
  // of 45 splits the remaining cos 30 = 0.866 into 0.612 each for x and z.
  ExpectVec(q * Vectors::Forward, {0.6123724f, -0.5f, 0.6123724f});
  ExpectVec(q * Vectors::Right, {0.6597396f, 0.75f, -0.0473672f});
  ExpectVec(Quat::EulerAngles(q), {30, 45, 60}, 1e-2f);
  // Positive x pitches the forward axis down, positive y turns it right.
  ExpectVec(Quat::Euler(90, 0, 0) * Vectors::Forward, {0, -1, 0});
  ExpectVec(Quat::Euler(0, 90, 0) * Vectors::Forward, {1, 0, 0});
  ExpectVec(Quat::Euler(0, 0, 90) * Vectors::Right, {0, 1, 0});
}

TEST(MathTest, EulerAnglesAreInZeroTo360AndRoundTrip) {
  struct Case {
    Vector3 in, out;
  };
  // Negative angles come back as 330 and 270. At x = 90 the y and z turns share one axis, so many
  // triples describe the same rotation; the expected one puts the whole turn in y and leaves z at
  // 0.
  for (Case c : {Case{{-30, 0, 0}, {330, 0, 0}}, Case{{0, -90, 0}, {0, 270, 0}}, Case{{10, 200, 350}, {10, 200, 350}},
                 Case{{90, 30, 0}, {90, 30, 0}}}) {
    Vector3 e = Quat::EulerAngles(Quat::Euler(c.in));
    ExpectSameRotation(Quat::Euler(e), Quat::Euler(c.in));
    ExpectVec(e, c.out, 2e-2f);
  }
}

TEST(MathTest, LookRotationAndItsDegenerateCases) {
  // The direction has length 1.41, so the input need not be normalised.
  ExpectSameRotation(Quat::LookRotation({1, 0, 1}), Quat::Euler(0, 45, 0));
  ExpectSameRotation(Quat::LookRotation({0, 0, -1}), Quat::Euler(0, 180, 0));
  ExpectSameRotation(Quat::LookRotation({0, 0, 0}), Quat::Identity());
  for (Vector3 f : {Vector3(0, 1, 0), Vector3(0, -3, 0)}) {
    Quaternion q = Quat::LookRotation(f);  // forward parallel to up
    ASSERT_TRUE(Finite(q));
    ExpectVec(q * Vectors::Forward, Vec::Normalize(f));
  }
  // This up vector is perpendicular to forward, so the result can match it exactly.
  Quaternion tilted = Quat::LookRotation({0, 0, 1}, {1, 1, 0});
  ExpectVec(tilted * Vectors::Forward, {0, 0, 1});
  ExpectVec(tilted * Vectors::Up, Vec::Normalize(Vector3(1, 1, 0)));
}

TEST(MathTest, SlerpAndItsOppositeCases) {
  ExpectSameRotation(Quat::Slerp(Quat::Identity(), Quat::Euler(0, 90, 0), 0.25f), Quat::Euler(0, 22.5f, 0));
  // A factor above 1 is clamped to the end rotation.
  ExpectSameRotation(Quat::Slerp(Quat::Identity(), Quat::Euler(0, 90, 0), 2.0f), Quat::Euler(0, 90, 0));
  // The same rotation written with opposite signs, and rotations half a turn apart.
  Quaternion q = Quat::Euler(10, 20, 30);
  Quaternion minus(-q.w, -q.x, -q.y, -q.z);
  // Blending the two directly would cancel to a zero quaternion at the midpoint, so one sign has
  // to be flipped first.
  ExpectSameRotation(Quat::Slerp(q, minus, 0.5f), q);
  Quaternion half = Quat::Slerp(Quat::Identity(), Quat::Euler(0, 180, 0), 0.5f);
  ASSERT_TRUE(Finite(half));
  // Both ways round are equally short, so only the angle of 90 is checked and not the axis.
  EXPECT_NEAR(Quat::Angle(half, Quat::Identity()), 90.0f, 1e-2f);
  EXPECT_TRUE(Finite(Quat::Slerp(Quaternion(0, 0, 0, 0), q, 0.5f)));
}

TEST(MathTest, SmoothDampFollowsTheCriticallyDampedSpring) {
  // x(t) = 10 - 10 (1 + 2t) e^(-2t) for smooth time 1 from rest at 0.
  float x = 0, v = 0;
  for (int step = 1; step <= 10; ++step) {
    // v carries the speed from one step to the next. After ten steps t = 1, where the formula
    // gives 10 - 30 * e^-2 = 5.94.
    x = Mathf::SmoothDamp(x, 10, v, 1.0f, 0.1f);
    float t = 0.1f * step;
    EXPECT_NEAR(x, 10 - 10 * (1 + 2 * t) * std::exp(-2 * t), 0.03f) << "step " << step;
  }
  float x0 = 3, v0 = 1;
  EXPECT_EQ(Mathf::SmoothDamp(x0, 10, v0, 1.0f, 0.0f), 3.0f);  // no time passed
  EXPECT_EQ(v0, 1.0f);
  float v1 = 0;
  // Zero smooth time means the target is reached within the step, without a division by zero in
  // the value or the velocity.
  float snapped = Mathf::SmoothDamp(3, 10, v1, 0.0f, 1.0f / 60);
  EXPECT_TRUE(std::isfinite(snapped) && std::isfinite(v1));
  EXPECT_NEAR(snapped, 10.0f, 1e-3f);
  Vector3 vel(0.0f);
  Vector3 p = Vec::SmoothDamp({0, 0, 0}, {1, 2, 3}, vel, 0.0f, 0.0f);
  EXPECT_TRUE(Vec::IsFinite(p) && Vec::IsFinite(vel));
}

TEST(MathTest, AngleAndRangeHelpers) {
  struct Case {
    float got, want;
  };
  // DeltaAngle goes the short way from the first angle to the second and gives +180 for opposite
  // ones. PingPong folds back at the length: 3 over 2 gives 4 - 3 = 1, and 5 over 2 gives 5 - 4 =
  // 1. A zero length or an empty range gives 0.
  for (Case c : {Case{Mathf::DeltaAngle(350, 10), 20}, Case{Mathf::DeltaAngle(10, 350), -20},
                 Case{Mathf::DeltaAngle(0, 180), 180}, Case{Mathf::DeltaAngle(0, 540), 180},
                 Case{Mathf::Repeat(-1, 3), 2}, Case{Mathf::Repeat(7.5f, 2.5f), 0}, Case{Mathf::Repeat(4, 0), 0},
                 Case{Mathf::PingPong(3, 2), 1}, Case{Mathf::PingPong(1.5f, 2), 1.5f},
                 Case{Mathf::PingPong(5, 2), 1}, Case{Mathf::PingPong(5, 0), 0},
                 Case{Mathf::Lerp(0, 10, 1.5f), 10}, Case{Mathf::LerpUnclamped(0, 10, 1.5f), 15},
                 Case{Mathf::MoveTowards(0, 10, 3), 3}, Case{Mathf::InverseLerp(2, 2, 5), 0},
                 Case{Mathf::SafeDivide(1, 0, -1), -1}}) {
    EXPECT_NEAR(c.got, c.want, 1e-5f);
  }
  EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

TEST(MathTest, NormalisingAZeroVectorGivesZero) {
  ExpectVec(Vec::Normalize(Vector3(0.0f)), {0, 0, 0});
  ExpectVec(Vec::Normalize(Vector3(0, 3, 4)), {0, 0.6f, 0.8f});
  EXPECT_EQ(Vec::Angle({0, 0, 0}, {1, 0, 0}), 0.0f);
  ExpectVec(Vec::MoveTowards({0, 0, 0}, {0, 0, 0}, 1), {0, 0, 0});
  ExpectSameRotation(Quat::AngleAxis(90, {0, 0, 0}), Quat::Identity());
  // Opposite vectors leave the axis open, as any perpendicular one will do, so the test looks at
  // the turned vector and not at the quaternion.
  ExpectVec(Quat::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vectors::Right, {-1, 0, 0});
  ExpectSameRotation(Quat::FromToRotation({0, 0, 0}, {1, 0, 0}), Quat::Identity());
}

}  // namespace
