// The ground contact's friction: the ground's own, or the surface material of the body's
// lowest collider when it has one.
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PhysicsMaterial.h"
#include "platform/engine/Rigidbody.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class GroundFrictionTest : public testsupport::EngineFixture {
 protected:
  // A unit box resting on the ground, sliding along x.
  Rigidbody* Slider(float speed, std::shared_ptr<PhysicsMaterial> material) {
    GameObject* go = GameObject::Create("Slider");
    go->transform()->SetPosition({0, 0.5f, 0});
    go->AddComponent<BoxCollider>()->sharedMaterial = std::move(material);
    auto* body = go->AddComponent<Rigidbody>();
    body->velocity = {speed, 0, 0};
    return body;
  }
  static std::shared_ptr<PhysicsMaterial> Surface(float dynamicFriction, float staticFriction) {
    auto m = std::make_shared<PhysicsMaterial>("Surface");
    m->dynamicFriction = dynamicFriction;
    m->staticFriction = staticFriction;
    return m;
  }
  // Seconds until the body stops sliding (at most the limit).
  float StopTime(Rigidbody* body, float limit) {
    float t = 0;
    while (body->velocity.x > 0 && t < limit) {
      Frames(1);
      t += 1.0f / 60.0f;
    }
    return t;
  }
};

TEST_F(GroundFrictionTest, NoFrictionKeepsTheSpeedAndHighFrictionStopsSoonerThanTheDefault) {
  Rigidbody* frictionless = Slider(5, Surface(0, 0));
  Advance(1.0);
  EXPECT_TRUE(frictionless->isGrounded());
  EXPECT_FLOAT_EQ(frictionless->velocity.x, 5.0f);
  DestroyImmediate(frictionless->gameObject());

  float byDefault = StopTime(Slider(5, nullptr), 3.0f);
  float high = StopTime(Slider(5, Surface(2.0f, 2.0f)), 3.0f);
  // A sliding body loses friction x g of speed a second: 5 / (0.6 x 9.81) and 5 / (2 x 9.81).
  EXPECT_NEAR(byDefault, 0.85f, 0.05f);
  EXPECT_NEAR(high, 0.255f, 0.05f);
}

TEST_F(GroundFrictionTest, StaticFrictionHoldsASlowBodyThatDynamicFrictionWouldLetSlide) {
  Rigidbody* slow = Slider(0.05f, Surface(0, 0.6f));
  Rigidbody* fast = Slider(5, Surface(0, 0.6f));
  fast->transform()->SetPosition({0, 0.5f, 5});
  Advance(0.5);
  EXPECT_EQ(slow->velocity.x, 0.0f);
  EXPECT_FLOAT_EQ(fast->velocity.x, 5.0f);
}

TEST_F(GroundFrictionTest, NegativeOrNaNFrictionActsAsNone) {
  Rigidbody* negative = Slider(5, Surface(-3, -3));
  Rigidbody* nan = Slider(5, Surface(std::nanf(""), std::nanf("")));
  nan->transform()->SetPosition({0, 0.5f, 5});
  Advance(0.5);
  EXPECT_FLOAT_EQ(negative->velocity.x, 5.0f);
  EXPECT_FLOAT_EQ(nan->velocity.x, 5.0f);
}

}  // namespace
