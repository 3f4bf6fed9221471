// Spherical interpolation of vectors: the direction turns by the fraction of the angle and
// the length goes linearly, with defined results for opposite and zero vectors.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/Math.h"

using namespace engine;

namespace {

bool Finite(const Vector3& v) { return Vec::IsFinite(v); }

// With lengths 1 and 2 at a right angle, t = 0.25 gives the length 1 + 0.25 = 1.25 and a turn of
// 90 * 0.25 = 22.5 degrees.
TEST(VectorSlerpTest, TurnsByTheFractionOfTheAngleAndScalesTheLengthLinearly) {
  struct Case {
    Vector3 a, b;
    float t;
    float length;
    float angleFromA;
  };
  const Case cases[] = {
      {{1, 0, 0}, {0, 2, 0}, 0.5f, 1.5f, 45.0f},
      {{1, 0, 0}, {0, 2, 0}, 0.25f, 1.25f, 22.5f},
      {{0, 0, 3}, {3, 0, 3}, 0.5f, 3.0f + (std::sqrt(18.0f) - 3.0f) * 0.5f, 22.5f},
      {{1, 0, 0}, {0, 2, 0}, -1.0f, 1.0f, 0.0f},  // t clamped
      {{1, 0, 0}, {0, 2, 0}, 2.0f, 2.0f, 90.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    Vector3 v = Vec::Slerp(c.a, c.b, c.t);
    EXPECT_NEAR(Vec::Magnitude(v), c.length, 1e-5f);
    EXPECT_NEAR(Vec::Angle(c.a, v), c.angleFromA, 1e-2f);
    // The two partial angles add up to the whole one only when the result lies on the arc between
    // a and b.
    EXPECT_NEAR(Vec::Angle(v, c.b), Vec::Angle(c.a, c.b) - c.angleFromA, 1e-2f) << "in the plane of a and b";
  }
}

// Opposite vectors have no single plane to turn in, so the test accepts any perpendicular
// direction halfway. The length there is the mean of 1 and 3 times that of a.
TEST(VectorSlerpTest, OppositeDirectionsTurnAboutAPerpendicularAxis) {
  for (Vector3 a : {Vector3(1, 0, 0), Vector3(0, 0, -2), Vector3(1, 1, 0)}) {
    Vector3 b = -3.0f * a;
    Vector3 half = Vec::Slerp(a, b, 0.5f);
    ASSERT_TRUE(Finite(half));
    EXPECT_NEAR(Vec::Angle(a, half), 90.0f, 1e-2f);
    EXPECT_NEAR(Vec::Magnitude(half), 2.0f * Vec::Magnitude(a), 1e-4f);
    EXPECT_NEAR(Vec::Distance(Vec::Slerp(a, b, 1.0f), b), 0.0f, 1e-4f);
  }
}

// A zero vector has no direction to turn from, so the result is a plain linear blend: a quarter of
// 2 is 0.5.
TEST(VectorSlerpTest, ZeroVectorGivesTheLinearResult) {
  EXPECT_EQ(Vec::Slerp({0, 0, 0}, {0, 2, 0}, 0.25f), Vector3(0, 0.5f, 0));
  EXPECT_EQ(Vec::Slerp({4, 0, 0}, {0, 0, 0}, 0.5f), Vector3(2, 0, 0));
  EXPECT_EQ(Vec::Slerp({0, 0, 0}, {0, 0, 0}, 0.5f), Vector3(0.0f));
}

}  // namespace
