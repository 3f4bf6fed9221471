// Trigger and collision contacts per fixed step: enter, stay and exit; switching colliders
// off and on while overlapping; destroyed colliders; what the callback can read.
#include <string>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PhysicsWorld.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Records every contact with the other side's name and the fixed step it came in.
class ContactRecorder : public Behaviour {
 public:
  // May stay null: Note then fills only entries and skips the shared journal.
  testsupport::Journal* journal = nullptr;
  std::string label;
  void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
  void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const Collision& c) override { Note("CollisionEnter", c.collider); }
  void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.collider); }
  // Compares the full kind string, so it must match a literal passed to Note, such as
  // "TriggerStay"; anything else gives 0.
  int Count(const std::string& kind) const {
    int n = 0;
    for (auto& e : entries)
      if (e.kind == kind) ++n;
    return n;
  }
  struct Entry {
    std::string kind, other;
    std::uint64_t step;
    // The x of the object that carries this recorder, not of the other side, read while the
    // callback runs.
    float x;
  };
  std::vector<Entry> entries;

 private:
  void Note(const char* kind, Collider* other) {
    // The name is copied into the entry as a string, so the entry stays readable after the other
    // object is destroyed, which some tests below do before they count.
    entries.push_back({kind, other->gameObject()->name, Time::fixedStepCount(), transform()->position().x});
    // Builds keys such as "Wall:CollisionEnter:Ball". The journal is shared by all recorders of a
    // test, so it gives the order of contacts across objects, which the separate entries lists
    // cannot.
    if (journal) journal->Add(label + ":" + kind + ":" + other->gameObject()->name);
  }
};

// Moves its object along x by a fixed amount every frame (in Update).
class Mover : public Behaviour {
 public:
  float step = 0.05f;
  // The move is per frame and not scaled by elapsed time, so the distance covered depends on the
  // number of frames: 180 frames of 0.05 are 9 units.
  void Update() override { transform()->SetPosition(transform()->position() + Vector3(step, 0, 0)); }
};

enum class ShapeKind { Box, Sphere, Capsule };

// Adds one collider of the given kind. Box and sphere keep their default size; the capsule is
// sized here so that it too reaches 0.5 along x, which the crossing test needs for its limits at x
// = -1 and x = 1. A new kind needs its own case, because c is used after the switch without a null
// test.
Collider* AddShape(GameObject* go, ShapeKind kind, bool trigger) {
  Collider* c = nullptr;
  switch (kind) {
    case ShapeKind::Box: c = go->AddComponent<BoxCollider>(); break;
    case ShapeKind::Sphere: c = go->AddComponent<SphereCollider>(); break;
    case ShapeKind::Capsule: {
      auto* cap = go->AddComponent<CapsuleCollider>();
      cap->SetRadius(0.5f);
      cap->SetHeight(2.0f);
      cap->SetDirection(2);  // along z, so its x extent is the radius
      c = cap;
      break;
    }
  }
  c->isTrigger = trigger;
  return c;
}

class PhysicsContacts : public testsupport::EngineFixture {
 protected:
  // Puts one collider and one recorder on the same object, with the object's name as the label, so
  // journal keys can be predicted from the names given here. The object is placed before the
  // collider is added and before any frame runs, so the first step already sees it where the test
  // wants it.
  GameObject* Make(const std::string& name, ShapeKind kind, bool trigger, Vector3 at) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    AddShape(go, kind, trigger);
    auto* rec = go->AddComponent<ContactRecorder>();
    rec->journal = &journal;
    rec->label = name;
    return go;
  }
  static ContactRecorder* Rec(GameObject* go) { return go->GetComponent<ContactRecorder>(); }
};

// One pairing of shapes and trigger flags. In the cases below expectContact is true exactly where
// at least one side is a trigger.
struct CrossingCase {
  const char* name;
  ShapeKind mover;
  bool moverTrigger;
  ShapeKind target;
  bool targetTrigger;
  bool expectContact;
};

class TriggerCrossing : public PhysicsContacts, public ::testing::WithParamInterface<CrossingCase> {};

// A unit volume moved across a unit target at x = 0 (every shape reaches 0.5 from its centre
// along x), so the two overlap while |x| <= 1.
TEST_P(TriggerCrossing, EntersOnceStaysEachStepExitsOnce) {
  const CrossingCase& c = GetParam();
  GameObject* target = Make("Target", c.target, c.targetTrigger, {0, 0, 0});
  GameObject* mover = Make("Mover", c.mover, c.moverTrigger, {-3, 0, 0});
  mover->AddComponent<Mover>()->step = 0.05f;
  Advance(3.0);  // 180 frames of 0.05: the mover ends at x = 6

  // Both sides are checked because each has its own recorder: a solid must hear about the trigger
  // it meets just as the trigger hears about the solid.
  for (GameObject* side : {target, mover}) {
    ContactRecorder* rec = Rec(side);
    SCOPED_TRACE(side->name);
    // An empty list rules out collision contacts as well as trigger contacts, since Note records
    // both kinds.
    if (!c.expectContact) {
      EXPECT_TRUE(rec->entries.empty());
      continue;
    }
    // These must be fatal: front() and back() below are undefined on an empty list, and so are the
    // ones after the loop. A failure here leaves the whole test body, so neither is reached.
    ASSERT_EQ(rec->Count("TriggerEnter"), 1);
    ASSERT_EQ(rec->Count("TriggerExit"), 1);
    const auto& enter = rec->entries.front();
    const auto& exit = rec->entries.back();
    EXPECT_EQ(enter.kind, "TriggerEnter");
    EXPECT_EQ(exit.kind, "TriggerExit");
    // One stay for every fixed step between the enter and the exit.
    EXPECT_EQ(static_cast<std::uint64_t>(rec->Count("TriggerStay")), exit.step - enter.step - 1);
    // Checks that the stays are consecutive, not just right in number. With an enter at step 100
    // and an exit at step 141, the stays must carry 101, 102 and so on up to 140.
    std::uint64_t expected = enter.step + 1;
    for (const auto& e : rec->entries) {
      if (e.kind == "TriggerStay") {
        EXPECT_EQ(e.step, expected++);
      }
    }
  }
  if (c.expectContact) {
    // The enter comes at the first step the volumes touch, the exit at the first step they do not.
    float enterX = Rec(mover)->entries.front().x, exitX = Rec(mover)->entries.back().x;
    // The window is one frame's move wide, 0.05, starting at the touching position -1. The 1e-4
    // allows for rounding built up by adding 0.05 over and over. Changing the mover's step means
    // changing these limits too.
    EXPECT_GE(enterX, -1.0f - 1e-4f);
    EXPECT_LT(enterX, -1.0f + 0.05f);
    EXPECT_GT(exitX, 1.0f);
    EXPECT_LE(exitX, 1.0f + 0.05f + 1e-4f);
  }
}

// No case adds a Rigidbody, so trigger contacts are expected from bare colliders, whether the
// trigger is the moving side, the resting side or both. The last case is the counterpart: two
// solids without a body report nothing.
INSTANTIATE_TEST_SUITE_P(
    Shapes, TriggerCrossing,
    ::testing::Values(CrossingCase{"SphereTriggerThroughBox", ShapeKind::Sphere, true, ShapeKind::Box, false, true},
                      CrossingCase{"BoxThroughBoxTrigger", ShapeKind::Box, false, ShapeKind::Box, true, true},
                      CrossingCase{"TriggerThroughTrigger", ShapeKind::Box, true, ShapeKind::Sphere, true, true},
                      CrossingCase{"CapsuleTriggerThroughSphere", ShapeKind::Capsule, true, ShapeKind::Sphere, false,
                                   true},
                      CrossingCase{"SphereThroughCapsuleTrigger", ShapeKind::Sphere, false, ShapeKind::Capsule, true,
                                   true},
                      CrossingCase{"TwoSolidsWithoutBodies", ShapeKind::Box, false, ShapeKind::Sphere, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The ways to take a collider out of the world without destroying it. FreezeObject differs from
// the others in that it is undone through a different call, SetActive(true).
enum class SwitchOff { DisableCollider, DeactivateObject, FreezeObject };

class TriggerSwitching : public PhysicsContacts, public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(TriggerSwitching, OffInsideReportsNoExitAndOnInsideReportsAFreshEnter) {
  GameObject* box = Make("Box", ShapeKind::Box, false, {0, 0, 0});
  // The centres are 0.2 apart and each shape reaches 0.5, so the two overlap throughout. Nothing
  // moves in this test, so any change in the contacts comes from the switching alone.
  GameObject* volume = Make("Volume", ShapeKind::Sphere, true, {0.2f, 0, 0});
  Frames(3);
  ASSERT_EQ(Rec(box)->Count("TriggerEnter"), 1);

  // Switches the volume in the way under test. Freezing has no "on" form here, so setOn(true) for
  // FreezeObject falls through to the last branch and wakes the object with SetActive(true).
  auto setOn = [&](bool on) {
    if (GetParam() == SwitchOff::DisableCollider) volume->GetComponent<Collider>()->SetEnabled(on);
    else if (GetParam() == SwitchOff::FreezeObject && !on) volume->Freeze();
    else volume->SetActive(on);
  };
  setOn(false);
  Frames(5);
  EXPECT_EQ(Rec(box)->Count("TriggerExit"), 0);
  EXPECT_EQ(Rec(volume)->Count("TriggerExit"), 0);
  // Taken five frames after the switch, as a baseline: stays from before the switch are in it, and
  // the next five frames must not add to it.
  int staysWhileOff = Rec(box)->Count("TriggerStay");
  Frames(5);
  EXPECT_EQ(Rec(box)->Count("TriggerStay"), staysWhileOff) << "no stay while switched off";

  setOn(true);
  Frames(3);
  // The counts run on from the start of the test: one enter from the first overlap and one from
  // switching back on. As no exit is sent for the switch, enters and exits need not balance, and a
  // handler that counts objects inside a volume has to allow for that.
  EXPECT_EQ(Rec(box)->Count("TriggerEnter"), 2);
  EXPECT_EQ(Rec(volume)->Count("TriggerEnter"), 2);
  EXPECT_EQ(Rec(box)->Count("TriggerExit"), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, TriggerSwitching,
                         ::testing::Values(SwitchOff::DisableCollider, SwitchOff::DeactivateObject,
                                           SwitchOff::FreezeObject),
                         [](const auto& info) {
                           switch (info.param) {
                             case SwitchOff::DisableCollider: return std::string("DisableCollider");
                             case SwitchOff::DeactivateObject: return std::string("DeactivateObject");
                             // Leaves the switch for the return below it, so the lambda has a
                             // value on every path.
                             case SwitchOff::FreezeObject: break;
                           }
                           return std::string("FreezeObject");
                         });

TEST_F(PhysicsContacts, CallbackReadsTheOtherObjectsNameLayerAndTag) {
  class Reader : public Behaviour {
   public:
    std::string seen;
    void OnTriggerEnter(Collider* other) override {
      GameObject* o = other->gameObject();
      // Joins the four values read inside the callback into one string, so a single comparison
      // covers them all: "Shoe", 9, "Sliceable" and the flag of the other collider, not of the
      // zone's own.
      seen = o->name + "/" + std::to_string(o->layer) + "/" + o->tag + "/" + (other->isTrigger ? "trigger" : "solid");
    }
  };
  // Neither object is given a position, so both sit at the default one and overlap from the first
  // step.
  GameObject* zone = GameObject::Create("Zone");
  zone->AddComponent<BoxCollider>()->isTrigger = true;
  auto* reader = zone->AddComponent<Reader>();
  GameObject* shoe = GameObject::Create("Shoe");
  shoe->layer = 9;
  shoe->tag = "Sliceable";
  shoe->AddComponent<SphereCollider>();
  Frames(2);
  EXPECT_EQ(reader->seen, "Shoe/9/Sliceable/solid");
}

TEST_F(PhysicsContacts, DestroyedColliderLeavesNoPairAndNoExit) {
  GameObject* box = Make("Box", ShapeKind::Box, false, {0, 0, 0});
  GameObject* volume = Make("Volume", ShapeKind::Sphere, true, {0, 0, 0});
  Frames(2);
  ASSERT_EQ(Rec(box)->Count("TriggerEnter"), 1);
  // One overlapping pair counts once, although both sides are told of it. This baseline gives the
  // later zero its meaning.
  ASSERT_EQ(PhysicsWorld::Current().pairCount(), 1u);
  Destroy(volume);
  Frames(3);
  EXPECT_EQ(PhysicsWorld::Current().pairCount(), 0u);
  EXPECT_EQ(Rec(box)->Count("TriggerExit"), 0);
  // Only the collider component destroyed: the same.
  GameObject* other = Make("Other", ShapeKind::Sphere, true, {0, 0, 0});
  Frames(2);
  // The box and its recorder are still the ones from the first half, so its earlier enter is
  // included in the 2.
  ASSERT_EQ(Rec(box)->Count("TriggerEnter"), 2);
  // The object and its recorder live on; just the collider goes. The pair must vanish for this as
  // it does for a whole destroyed object.
  DestroyImmediate(other->GetComponent<Collider>());
  Frames(3);
  EXPECT_EQ(PhysicsWorld::Current().pairCount(), 0u);
  EXPECT_EQ(Rec(box)->Count("TriggerExit"), 0);
}

TEST_F(PhysicsContacts, HandlerMayDestroyOrDisableDuringDelivery) {
  // Each of three volumes overlaps the box; the box's handler destroys the first one it
  // hears of and disables the second: the walk goes on, nothing is delivered for them later.
  class Destroyer : public Behaviour {
   public:
    int heard = 0;
    void OnTriggerEnter(Collider* other) override {
      ++heard;
      // Destroys the object while the world is still delivering contacts for it. The handler does
      // not touch other after this.
      if (heard == 1) DestroyImmediate(other->gameObject());
      else if (heard == 2) other->SetEnabled(false);
    }
  };
  GameObject* box = GameObject::Create("Box");
  box->AddComponent<BoxCollider>();
  auto* d = box->AddComponent<Destroyer>();
  for (int i = 0; i < 3; ++i) {
    GameObject* v = GameObject::Create("V" + std::to_string(i));
    v->AddComponent<SphereCollider>()->isTrigger = true;
  }
  Frames(10);
  // All three enters arrive, so removing one volume from inside the handler must neither skip nor
  // repeat another. Which volume comes first does not matter to the test.
  EXPECT_EQ(d->heard, 3);
  // The volumes overlap one another as well as the box. With one destroyed and one disabled, the
  // third has just the box left to pair with.
  EXPECT_EQ(PhysicsWorld::Current().pairCount(), 1u);
}

TEST_F(PhysicsContacts, BodyObjectHearsContactsOfItsChildColliders) {
  GameObject* body = GameObject::Create("Body");
  // Kinematic, so the body stays where it is and the overlap with the zone lasts.
  body->AddComponent<Rigidbody>()->isKinematic = true;
  auto* bodyRec = body->AddComponent<ContactRecorder>();
  GameObject* child = GameObject::Create("Child", body->transform());
  child->AddComponent<BoxCollider>();
  auto* childRec = child->AddComponent<ContactRecorder>();
  GameObject* zone = GameObject::Create("Zone");
  zone->AddComponent<SphereCollider>()->isTrigger = true;
  auto* zoneRec = zone->AddComponent<ContactRecorder>();
  Frames(2);
  EXPECT_EQ(bodyRec->Count("TriggerEnter"), 1);
  EXPECT_EQ(childRec->Count("TriggerEnter"), 1);
  ASSERT_EQ(zoneRec->Count("TriggerEnter"), 1);
  // The contact names the object that holds the collider, not the one that holds the body, and the
  // zone hears it once although two objects on the other side are told.
  EXPECT_EQ(zoneRec->entries[0].other, "Child");
}

TEST_F(PhysicsContacts, CollidersOfOneBodyOrObjectNeverPair) {
  GameObject* body = GameObject::Create("Body");
  body->AddComponent<Rigidbody>()->useGravity = false;
  body->AddComponent<BoxCollider>();
  // A trigger among the overlapping colliders makes the check meaningful: a trigger and a solid
  // would report contacts if they were allowed to pair.
  body->AddComponent<SphereCollider>()->isTrigger = true;
  auto* rec = body->AddComponent<ContactRecorder>();
  GameObject* child = GameObject::Create("Child", body->transform());
  child->AddComponent<BoxCollider>();
  Frames(5);
  EXPECT_TRUE(rec->entries.empty());
  EXPECT_EQ(PhysicsWorld::Current().pairCount(), 0u);
}

TEST_F(PhysicsContacts, DynamicBodyCollisionEntersAndExits) {
  GameObject* wall = Make("Wall", ShapeKind::Box, false, {0, 5, 0});
  GameObject* ball = Make("Ball", ShapeKind::Sphere, false, {-3, 5, 0});
  auto* rb = ball->AddComponent<Rigidbody>();
  rb->useGravity = false;
  // The ball's surface starts 2 units from the wall's face (3 minus 0.5 minus 0.5), so at 5 units
  // a second they meet after about 0.4 s, well within the 2 s advanced. Gravity is off to keep the
  // ball at the wall's height.
  rb->AddForce({5, 0, 0}, ForceMode::VelocityChange);
  Advance(2.0);
  EXPECT_EQ(Rec(wall)->Count("CollisionEnter"), 1);
  EXPECT_EQ(Rec(ball)->Count("CollisionEnter"), 1);
  EXPECT_EQ(Rec(wall)->Count("CollisionExit"), 1);
  EXPECT_EQ(Rec(ball)->Count("CollisionExit"), 1);
  EXPECT_EQ(Rec(wall)->Count("TriggerEnter"), 0);
  // IndexOf gives -1 for a missing entry, which would also compare as smaller, so this order check
  // relies on the counts above having shown that both entries exist.
  EXPECT_EQ(journal.IndexOf("Wall:CollisionEnter:Ball") < journal.IndexOf("Wall:CollisionExit:Ball"), true);

  // A kinematic body against a static collider makes no collision.
  ball->transform()->SetPosition({0, 5, 0});
  rb->isKinematic = true;
  rb->velocity = Vector3(0.0f);
  Frames(5);
  // Still the single enter of the first half, although the ball has now been inside the wall for
  // five frames.
  EXPECT_EQ(Rec(wall)->Count("CollisionEnter"), 1);
}

TEST_F(PhysicsContacts, CollisionReportsTheOtherSideAndRelativeVelocity) {
  class Hit : public Behaviour {
   public:
    Collision seen;
    int count = 0;
    void OnCollisionEnter(const Collision& c) override {
      // Keeps a copy, because the contact is examined after the simulation has moved on.
      seen = c;
      ++count;
    }
  };
  GameObject* customer = GameObject::Create("Customer");
  customer->transform()->SetPosition({0, 1, 5});
  customer->AddComponent<BoxCollider>()->SetSize({2, 2, 2});
  auto* hit = customer->AddComponent<Hit>();
  GameObject* shoe = GameObject::Create("Shoe");
  shoe->transform()->SetPosition({0, 1, 0});
  shoe->AddComponent<SphereCollider>()->SetRadius(0.25f);
  auto* rb = shoe->AddComponent<Rigidbody>();
  rb->useGravity = false;
  // The box face is at z = 4 and the ball reaches 0.25, so there are 3.75 units to cover: contact
  // comes after about 0.375 s of the 1 s advanced.
  rb->AddForce({0, 0, 10}, ForceMode::VelocityChange);
  Advance(1.0);
  ASSERT_EQ(hit->count, 1);
  EXPECT_EQ(hit->seen.gameObject, shoe);
  EXPECT_EQ(hit->seen.rigidbody, rb);
  // The customer has no body and does not move, so the value is the shoe's velocity as seen from
  // the customer. It is positive along z: the other side's velocity minus one's own.
  EXPECT_NEAR(hit->seen.relativeVelocity.z, 10.0f, 1e-4f);
}

}  // namespace
