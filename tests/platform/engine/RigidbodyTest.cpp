// Rigid bodies: gravity and the ground plane, force modes, explosions, constraints, and a
// thrown body reaching its target collider.
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Drives rigid bodies through fixed physics steps and compares the outcome with values worked out
// by hand. Tests build bodies with Body, then move time on by Steps when an exact number of
// physics steps matters, or by Advance when a span of seconds will do. Ground and gravity are
// global to Physics, so a test that needs motion free of them switches them off before it starts.
class Bodies : public testsupport::EngineFixture {
 protected:
  // The collider goes on before the rigid body. It keeps its default size, a box of side 1, so a
  // resting body's centre sits 0.5 above the ground.
  Rigidbody* Body(const std::string& name, Vector3 at, bool withCollider = true) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    if (withCollider) go->AddComponent<BoxCollider>();
    return go->AddComponent<Rigidbody>();
  }
  // Runs whole frames until the fixed-step counter has grown by n, since a frame need not contain
  // a step. If a frame ran several steps the loop could overshoot, so callers needing an exact
  // count check it.
  void Steps(int n) {
    auto target = Time::fixedStepCount() + static_cast<std::uint64_t>(n);
    while (Time::fixedStepCount() < target) Frames(1);
  }
};

TEST_F(Bodies, FallsUnderGravityAndRestsOnTheGround) {
  Rigidbody* rb = Body("Crate", {0, 5, 0});
  Frames(1);  // wakes the body; no fixed step has run on it yet
  auto start = Time::fixedStepCount();
  Steps(25);
  ASSERT_EQ(Time::fixedStepCount() - start, 25u);
  // Semi-implicit Euler: after n steps of dt the drop is g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(rb->position().y, 5.0f - 9.81f * 0.0004f * 325.0f, 1e-3f);
  // 25 steps of 0.02 s make 0.5 s of gravity. The drop in the line above is 9.81 x 0.0004 x 325,
  // about 1.275, leaving y near 3.725.
  EXPECT_NEAR(rb->velocity.y, -9.81f * 0.5f, 1e-3f);
  Advance(3.0);
  EXPECT_NEAR(rb->position().y, 0.5f, 1e-3f) << "the box's bottom rests at y = 0";
  EXPECT_FLOAT_EQ(rb->velocity.y, 0.0f);
  EXPECT_TRUE(rb->isGrounded());
}

TEST_F(Bodies, SceneCanMoveOrRemoveTheGround) {
  Rigidbody* high = Body("High", {0, 5, 0});
  Physics::SetGroundHeight(2.0f);
  Advance(3.0);
  // Ground at 2 plus half the box's height gives 2.5.
  EXPECT_NEAR(high->position().y, 2.5f, 1e-3f);
  Physics::SetGroundEnabled(false);
  Advance(1.0);
  EXPECT_LT(high->position().y, 0.0f) << "falls through where the ground was";
}

TEST_F(Bodies, KinematicAndFrozenBodiesDoNotFall) {
  Rigidbody* kinematic = Body("Kinematic", {0, 5, 0});
  kinematic->isKinematic = true;
  kinematic->AddForce({0, 0, 100}, ForceMode::VelocityChange);
  Rigidbody* frozen = Body("Frozen", {3, 5, 0});
  frozen->constraints = FreezePositionY;
  // Only the y axis is frozen, so this sideways push still works: 1 unit per second for one second
  // takes x from 3 to about 4.
  frozen->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  Rigidbody* floating = Body("Floating", {6, 5, 0});
  floating->useGravity = false;
  Advance(1.0);
  EXPECT_EQ(kinematic->position(), Vector3(0, 5, 0));
  EXPECT_FLOAT_EQ(frozen->position().y, 5.0f);
  EXPECT_GT(frozen->position().x, 3.9f);
  EXPECT_FLOAT_EQ(floating->position().y, 5.0f);
}

// The mass is 2 in every row so that modes which divide by mass differ from those that ignore it.
// Force and Acceleration also scale by the 0.02 s step: 10 / 2 x 0.02 = 0.1 against 10 x 0.02 =
// 0.2.
struct ModeCase {
  const char* name;
  ForceMode mode;
  float mass;
  float expectedSpeedAfterOneStep;  // of a push of 10 along x, no gravity
};

class ForceModes : public Bodies, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheModeSays) {
  const ModeCase& c = GetParam();
  Rigidbody* rb = Body("Body", {0, 5, 0});
  rb->useGravity = false;
  rb->mass = c.mass;
  Frames(1);
  rb->AddForce({10, 0, 0}, c.mode);
  Steps(1);
  EXPECT_NEAR(rb->velocity.x, c.expectedSpeedAfterOneStep, 1e-5f);
  // A force that stayed queued would add up here; Force, for example, would reach 0.2 instead of
  // staying at 0.1.
  Steps(1);
  EXPECT_NEAR(rb->velocity.x, c.expectedSpeedAfterOneStep, 1e-5f) << "a push acts once";
}

INSTANTIATE_TEST_SUITE_P(Modes, ForceModes,
                         ::testing::Values(ModeCase{"Force", ForceMode::Force, 2.0f, 10.0f / 2.0f * 0.02f},
                                           ModeCase{"Acceleration", ForceMode::Acceleration, 2.0f, 10.0f * 0.02f},
                                           ModeCase{"Impulse", ForceMode::Impulse, 2.0f, 5.0f},
                                           ModeCase{"VelocityChange", ForceMode::VelocityChange, 2.0f, 10.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, ExplosionPushesBodiesAwayFromItsCentre) {
  // With no ground and no gravity, any velocity seen below comes from the explosion alone.
  Physics::SetGroundEnabled(false);
  Physics::SetGravity({0, 0, 0});
  Vector3 centre(0, 5, 0);
  Rigidbody* right = Body("Right", centre + Vector3(1, 0, 0));
  Rigidbody* front = Body("Front", centre + Vector3(0, 0, 2));
  Rigidbody* below = Body("Below", centre + Vector3(0, -1, 0));
  Rigidbody* atCentre = Body("AtCentre", centre);
  Rigidbody* outside = Body("Outside", centre + Vector3(-4, 0, 0));
  for (Rigidbody* rb : {right, front, below, atCentre, outside}) rb->AddExplosionForce(8, centre, 3, 0, ForceMode::Impulse);

  // Velocities are read with no step in between, so the impulse has to take effect within the
  // call.
  EXPECT_GT(right->velocity.x, 0);
  EXPECT_GT(front->velocity.z, 0);
  EXPECT_LT(below->velocity.y, 0);
  EXPECT_GT(atCentre->velocity.y, 0) << "a body at the centre goes up";
  EXPECT_EQ(outside->velocity, Vector3(0.0f)) << "beyond the radius";
  // Linear fall-off: 8 x (1 - d / 3).
  EXPECT_NEAR(right->velocity.x, 8.0f * (1.0f - 1.0f / 3.0f), 1e-4f);
  // Distance is measured to the body's position: at 1 of 3 the speed is about 5.33, at 2 of 3
  // about 2.67.
  EXPECT_NEAR(front->velocity.z, 8.0f * (1.0f - 2.0f / 3.0f), 1e-4f);

  // Radius 0: no fall-off at any distance.
  Rigidbody* far = Body("Far", centre + Vector3(50, 0, 0));
  far->AddExplosionForce(8, centre, 0, 0, ForceMode::Impulse);
  EXPECT_NEAR(far->velocity.x, 8.0f, 1e-4f);

  Vector3 before = right->position();
  Advance(0.5);
  EXPECT_GT(right->position().x, before.x + 1.0f);
}

TEST_F(Bodies, ThrownBodyReachesItsTargetCollider) {
  class Customer : public Behaviour {
   public:
    int hits = 0;
    GameObject* by = nullptr;
    void OnCollisionEnter(const Collision& c) override {
      ++hits;
      by = c.gameObject;
    }
  };
  GameObject* target = GameObject::Create("Customer");
  target->transform()->SetPosition({0, 1, 6});
  // Spans y 0 to 2 and z 5 to 7, the volume the thrown sphere has to meet.
  target->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
  auto* customer = target->AddComponent<Customer>();

  GameObject* shoe = GameObject::Create("Shoe");
  shoe->transform()->SetPosition({0, 1.5f, 0});
  shoe->AddComponent<SphereCollider>()->SetRadius(0.2f);
  auto* rb = shoe->AddComponent<Rigidbody>();
  // Kinematic bodies ignore gravity and pushes, so the shoe hangs in place until the throw; the
  // flag must be cleared before AddForce or the push is lost.
  rb->isKinematic = true;
  Frames(10);
  ASSERT_EQ(customer->hits, 0);

  // As a throw does it: non-kinematic, then a velocity change toward the target.
  rb->isKinematic = false;
  Vector3 dir = Vec::Normalize(target->transform()->position() - shoe->transform()->position());
  // At 12 units per second the sphere covers the 4.8 units to the box's near face in about 0.4 s.
  // Aim and gravity lower it from 1.5 to roughly 0.3 by then, still above the ground.
  rb->AddForce(dir * 12.0f, ForceMode::VelocityChange);
  Advance(1.0);
  EXPECT_EQ(customer->hits, 1);
  EXPECT_EQ(customer->by, shoe);
}

TEST_F(Bodies, TorqueSpinsAndMovePositionPlacesAtTheNextStep) {
  Rigidbody* rb = Body("Spinner", {0, 5, 0});
  rb->useGravity = false;
  // Any drag would slow the spin and leave the angle short of one radian.
  rb->angularDrag = 0;
  rb->AddTorque({0, 1, 0}, ForceMode::VelocityChange);
  Steps(50);  // one second at 1 rad/s
  // One step turns the body by about 1.15 degrees, so a tolerance of 0.5 catches even a single
  // missing or extra step.
  EXPECT_NEAR(Quat::Angle(Quat::Identity(), rb->rotation()), Mathf::Rad2Deg * 1.0f, 0.5f);

  Rigidbody* mover = Body("Mover", {0, 5, 0});
  mover->isKinematic = true;
  mover->MovePosition({1, 2, 3});
  // MovePosition only records the target; the body stays where it was until the next fixed step.
  EXPECT_EQ(mover->position(), Vector3(0, 5, 0));
  Steps(1);
  EXPECT_EQ(mover->position(), Vector3(1, 2, 3));
}

}  // namespace
