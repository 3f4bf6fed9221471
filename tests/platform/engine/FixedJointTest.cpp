// Fixed joints: a jointed dynamic body keeps its pose relative to its connected body (or to
// the world) at each fixed step, and falls once the joint lets go.
#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/Collider.h"
#include "platform/engine/FixedJoint.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Turns its kinematic body by `turn` degrees about y while moving it by (3, 0, 2), over 1 s
// of fixed steps.
class Carrier : public Behaviour {
 public:
  // Where the move begins; the body's position is computed from here at each step, not from where
  // it last was.
  Vector3 start{0.0f};
  float turn = 90;
  float elapsed = 0;
  void FixedUpdate() override {
    // Capped at 1, so the body stops exactly at its goal. The pose is a function of elapsed time
    // and gathers no drift: at 0.5 with a turn of 90 it is 45 degrees and start + (1.5, 0, 1).
    elapsed = std::min(1.0f, elapsed + Time::fixedDeltaTime());
    // Used unchecked, so the object needs a Rigidbody before its first fixed step.
    auto* body = GetComponent<Rigidbody>();
    body->MoveRotation(Quat::Euler(0, turn * elapsed, 0));
    body->MovePosition(start + Vector3(3, 0, 2) * elapsed);
  }
};

// Tests build boxes with Body, join them, run fixed steps and compare poses. What a joint has to
// preserve is the value of Relative taken before the first step.
class FixedJointTest : public testsupport::EngineFixture {
 protected:
  // The object is placed before the Rigidbody is added, so the body starts at the given pose.
  Rigidbody* Body(const std::string& name, Vector3 at, Quaternion rotation = Quat::Identity()) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPositionAndRotation(at, rotation);
    go->AddComponent<BoxCollider>();
    return go->AddComponent<Rigidbody>();
  }
  // The pose of b in a's frame.
  static std::pair<Vector3, Quaternion> Relative(Rigidbody* a, Rigidbody* b) {
    // Undoing a's rotation turns the world offset and b's rotation into a's axes, so the result
    // stays the same when both bodies move and turn as one.
    Quaternion inv = Quat::Inverse(a->rotation());
    return {inv * (b->position() - a->position()), inv * b->rotation()};
  }
};

TEST_F(FixedJointTest, BodyJointedToATurningMovingKinematicBodyKeepsItsRelativePose) {
  Rigidbody* carrier = Body("Carrier", {0, 3, 0});
  carrier->isKinematic = true;
  carrier->gameObject()->AddComponent<Carrier>()->start = {0, 3, 0};
  Rigidbody* part = Body("Part", {2, 4, 1}, Quat::Euler(0, 0, 30));
  // A tip held by the part, its joint enabled before the part's own.
  Rigidbody* tip = Body("Tip", {2, 4, 3});
  // Joints handled simply in the order they were enabled would place the tip from the part's old
  // pose, one step behind. The per-frame checks below would catch that lag.
  tip->gameObject()->AddComponent<FixedJoint>()->connectedBody = part;
  part->gameObject()->AddComponent<FixedJoint>()->connectedBody = carrier;
  auto [offset, turn] = Relative(carrier, part);
  auto [tipOffset, tipTurn] = Relative(part, tip);

  // 75 frames are 1.25 s, covering the whole one-second move and a while of standing still after
  // it.
  for (int frame = 0; frame < 75; ++frame) {
    Frames(1);
    auto [o, q] = Relative(carrier, part);
    ASSERT_NEAR(Vec::Distance(o, offset), 0.0f, 1e-4f) << "frame " << frame;
    // A quaternion and its negative are the same rotation, so the size of the dot product is
    // compared with 1.
    ASSERT_NEAR(std::fabs(glm::dot(q, turn)), 1.0f, 1e-4f) << "frame " << frame;
    auto [to, tq] = Relative(part, tip);
    ASSERT_NEAR(Vec::Distance(to, tipOffset), 0.0f, 1e-4f) << "frame " << frame;
    ASSERT_NEAR(std::fabs(glm::dot(tq, tipTurn)), 1.0f, 1e-4f) << "frame " << frame;
  }
  EXPECT_NEAR(Vec::Distance(carrier->position(), {3, 3, 2}), 0.0f, 1e-4f) << "the carrier made its whole move";
  // The part began at (2, 1, 1) from the carrier. Turned 90 degrees about y that offset is (1, 1,
  // -2), so the part should end at (4, 4, 0).
  Vector3 expected = Vector3(3, 3, 2) + Quat::Euler(0, 90, 0) * Vector3(2, 1, 1);
  EXPECT_NEAR(Vec::Distance(part->position(), expected), 0.0f, 1e-4f);
}

TEST_F(FixedJointTest, JointedToNothingTheBodyStaysWhereItIs) {
  Rigidbody* anchor = Body("Anchor", {0, 5, 0});
  anchor->isKinematic = true;
  Rigidbody* inWorld = Body("InWorld", {0, 4, 0}, Quat::Euler(10, 20, 30));
  // No connected body is set, so the joint holds the body to the world.
  inWorld->gameObject()->AddComponent<FixedJoint>();
  Rigidbody* orphan = Body("Orphan", {3, 4, 0});
  orphan->gameObject()->AddComponent<FixedJoint>()->connectedBody = anchor;
  // The box reaches 0.5 below its centre, so its bottom is at -0.3.
  Rigidbody* sunk = Body("Sunk", {6, 0.2f, 0});  // its bottom below the ground
  sunk->gameObject()->AddComponent<FixedJoint>();
  Advance(0.5);
  DestroyImmediate(anchor->gameObject());  // the part is left held where it is
  Advance(0.5);
  // Compared exactly: a held body must not creep at all, and the velocity check below shows that
  // gravity is not building up unseen either.
  EXPECT_EQ(inWorld->position(), Vector3(0, 4, 0));
  EXPECT_NEAR(std::fabs(glm::dot(inWorld->rotation(), Quat::Euler(10, 20, 30))), 1.0f, 1e-6f);
  EXPECT_EQ(inWorld->velocity, Vector3(0.0f));
  EXPECT_FALSE(inWorld->isGrounded());
  EXPECT_NEAR(Vec::Distance(orphan->position(), {3, 4, 0}), 0.0f, 1e-5f);
  EXPECT_EQ(sunk->position(), Vector3(6, 0.2f, 0)) << "the ground does not push a held body";
}

TEST_F(FixedJointTest, BodyLetGoWhileCarriedMovesOnWithTheCarriersVelocity) {
  // Without gravity, any velocity after the release can only have come from the carrier.
  Physics::SetGravity({0, 0, 0});
  Rigidbody* carrier = Body("Carrier", {0, 3, 0});
  carrier->isKinematic = true;
  auto* drive = carrier->gameObject()->AddComponent<Carrier>();
  drive->start = {0, 3, 0};
  drive->turn = 0;
  Rigidbody* part = Body("Part", {0, 5, 0});
  auto* joint = part->gameObject()->AddComponent<FixedJoint>();
  joint->connectedBody = carrier;
  // Halfway through the one-second move, so the carrier is still travelling at (3, 0, 2) a second
  // when the joint lets go.
  Advance(0.5);
  joint->SetEnabled(false);
  Vector3 at = part->position();
  Advance(0.2);
  EXPECT_NEAR(Vec::Distance(part->velocity, {3, 0, 2}), 0.0f, 1e-3f);
  // In 0.2 s that velocity covers (0.6, 0, 0.4). The tolerance allows for the steps not matching
  // the time exactly.
  EXPECT_NEAR(Vec::Distance(part->position(), at + Vector3(3, 0, 2) * 0.2f), 0.0f, 0.02f);
  EXPECT_NEAR(Vec::Magnitude(part->angularVelocity), 0.0f, 1e-3f);
}

TEST_F(FixedJointTest, BodyFallsToTheGroundOnceTheJointLetsGo) {
  struct Case {
    const char* name;
    // Each case ends the hold in its own way; the fall and landing expected afterwards are the
    // same.
    std::function<void(FixedJoint*)> letGo;
  };
  const Case cases[] = {
      {"disabled", [](FixedJoint* j) { j->SetEnabled(false); }},
      {"destroyed", [](FixedJoint* j) { DestroyImmediate(j); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody* part = Body("Part", {0, 4, 0});
    auto* joint = part->gameObject()->AddComponent<FixedJoint>();
    Advance(0.5);
    // Confirms that the joint really held the body, so the later fall can be put down to the
    // release.
    ASSERT_EQ(part->position(), Vector3(0, 4, 0));
    c.letGo(joint);
    Advance(2.0);
    EXPECT_NEAR(part->position().y, 0.5f, 1e-3f) << "the box's bottom rests on the ground";
    EXPECT_TRUE(part->isGrounded());
    // Clears the spot, so that the next case's box does not start above or land on this one.
    DestroyImmediate(part->gameObject());
  }
}

TEST_F(FixedJointTest, JointWithoutABodyOnItsObjectLogsOnce) {
  ExpectErrors();
  GameObject::Create("Loose")->AddComponent<FixedJoint>();
  // Many fixed steps pass here, so an error logged at each step would show up in the count.
  Advance(0.5);
  EXPECT_EQ(log.Count("FixedJoint on 'Loose' has no Rigidbody"), 1u);
}

}  // namespace
