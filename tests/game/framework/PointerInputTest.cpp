// Pointer input: the tracked finger with and without multi-touch, hand-over without a select,
// other-finger drags, the first touch once, deactivation, and the plane intersections.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/input/EasyInputManager.h"
#include "game/framework/input/GenericInputHandler.h"
#include "game/framework/input/InputPositionUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace MiniGameSystem::Input;
using engine::TouchScript;
using engine::Vector2;
using engine::Vector3;

// Writes every hook into the journal as "<hook>:<finger>".
class RecordingController : public PlayerInputBase {
 public:
  // Must be set before the first activation, because InitOnActivate and the touch hooks use it
  // without a null check.
  testsupport::Journal* journal = nullptr;
  // Copied into MultiTouchSupport when the controller activates, so a change made after that waits
  // for the next activation.
  bool multiTouch = false;

 protected:
  void OnMultitouchOtherFingersDragged(const PointerData& d) override { Note("other-drag", d.pointerId); }
  void OnObjectDragged(const PointerData& d) override { Note("drag", d.pointerId); }
  void OnObjectSelected(const PointerData& d) override { Note("select", d.pointerId); }
  void OnObjectReleased(const PointerData& d) override { Note("release", d.pointerId); }
  // Records both ids in one entry: a hand-over from finger 0 to finger 1 becomes "changed:0->1".
  void OnFingerChanged(const PointerData& old, int newFinger) override {
    journal->Add("changed:" + std::to_string(old.pointerId) + "->" + std::to_string(newFinger));
  }
  // Runs on every activation, not just the first, so a controller that is deactivated and
  // activated again writes a second "init".
  void InitOnActivate() override {
    MultiTouchSupport = multiTouch;
    journal->Add("init");
  }

 private:
  void Note(const char* what, int finger) { journal->Add(std::string(what) + ":" + std::to_string(finger)); }
};

// A full-screen hit area on a canvas, driven through the engine's pointer routing.
class PointerInput : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    engine::Application::SetMultiTouchEnabled(true);  // as the game's start-up does
  }
  engine::GameObject* HitArea() {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* area = engine::GameObject::Create("HitArea", canvas->transform());
    // The stretched rect covers its parent, so every point that At returns lies on the area,
    // whatever finger is used.
    area->AddComponent<engine::RectTransform>()->Stretch();
    area->AddComponent<engine::Image>();
    return area;
  }
  // The journal and the switch are set before the frame that activates the controller, since
  // InitOnActivate reads both. The clear then drops that "init" entry, so expected lists begin
  // with the first touch.
  RecordingController* Controller(bool multiTouch) {
    auto* c = HitArea()->AddComponent<RecordingController>();
    c->journal = &journal;
    c->multiTouch = multiTouch;
    Frames(1);
    journal.Clear();
    return c;
  }

  // Spreads the fingers along x: finger 0 is at 300, finger 1 at 500 and finger 2 at 700, all at y
  // 900.
  static Vector2 At(int finger) { return {300.0f + 200.0f * static_cast<float>(finger), 900.0f}; }
  // Like Drag and Lift, runs one frame after the touch change, so each change is handled before
  // the next one is made.
  void Press(int f) { TouchScript::Get().Press(f, At(f)), Frames(1); }
  // Move takes an absolute position, so the distance has to add up. Finger 1 goes to y 940 on its
  // first drag and to 980 on its second; without the sum, the second drag would name the same
  // point again and move nothing.
  void Drag(int f) {
    _moved[f] += 40;
    TouchScript::Get().Move(f, At(f) + Vector2(0, _moved[f])), Frames(1);
  }
  void Lift(int f) { TouchScript::Get().Release(f), Frames(1); }

 private:
  // Indexed by finger id, so ids must stay within 0 to 3. Lifting a finger does not reset its sum.
  float _moved[4] = {0, 0, 0, 0};
};

// The event handler exists as soon as the component is added, but "init" appears only after a
// frame has run. With no touch made yet, the tracked finger is NoFinger.
TEST_F(PointerInput, StartSubscribesAndActivates) {
  auto* area = HitArea();
  auto* c = area->AddComponent<RecordingController>();
  c->journal = &journal;
  EXPECT_NE(area->GetComponent<InputEventHandler>(), nullptr) << "the handler is added on creation";
  Frames(1);
  EXPECT_EQ(journal.entries(), std::vector<std::string>{"init"});
  EXPECT_EQ(c->TouchingInputID(), PlayerInputBase::NoFinger);
}

// Finger 1 goes through a whole press, drag and lift while finger 0 is held. None of it reaches a
// hook, and finger 0 can still drag and release afterwards.
TEST_F(PointerInput, WithoutMultiTouchOtherFingersAreIgnored) {
  Controller(false);
  Press(0);
  Press(1);
  Drag(1);
  Lift(1);
  Drag(0);
  Lift(0);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"select:0", "drag:0", "release:0"}));
}

// The same finger's drag is reported in two ways. While finger 0 is tracked, finger 1 gives
// "other-drag:1"; once finger 0 lifts, it gives "drag:1". The hand-over itself writes only
// "changed:0->1", with no release for finger 0 and no select for finger 1. The release comes when
// the last finger lifts.
TEST_F(PointerInput, MultiTouchHandsOverWithoutASelect) {
  auto* c = Controller(true);
  Press(0);
  Press(1);
  Drag(1);
  Lift(0);
  EXPECT_EQ(c->TouchingInputID(), 1);
  Drag(1);
  Lift(1);
  EXPECT_EQ(journal.entries(),
            (std::vector<std::string>{"select:0", "other-drag:1", "changed:0->1", "drag:1", "release:1"}));
  EXPECT_EQ(c->TouchingInputID(), PlayerInputBase::NoFinger);
  EXPECT_TRUE(c->TouchIDList().empty());
}

// Finger 1 was never the tracked one, so its lift gives neither a change nor a release, and finger
// 0 ends the touch as usual.
TEST_F(PointerInput, MultiTouchOtherFingerLiftingFirstChangesNothing) {
  Controller(true);
  Press(0);
  Press(1);
  Lift(1);
  Lift(0);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"select:0", "release:0"}));
}

// The successor is chosen by press order. With 0, 1 and 2 down, lifting 0 passes to 1 rather than
// to the latest finger, and lifting 1 then passes to 2.
TEST_F(PointerInput, MultiTouchTakesTheEarliestFingerStillDown) {
  auto* c = Controller(true);
  Press(0);
  Press(1);
  Press(2);
  Lift(0);
  EXPECT_EQ(c->TouchingInputID(), 1);
  Lift(1);
  EXPECT_EQ(c->TouchingInputID(), 2);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"select:0", "changed:0->1", "changed:1->2"}));
}

// Controller has already cleared the first "init", so the one expected here comes from
// ActivateController. The press, drag and lift made in between leave no entry.
TEST_F(PointerInput, DeactivationSilencesUntilActivatedAgain) {
  auto* c = Controller(false);
  c->DeactivateController();
  Press(0);
  Drag(0);
  Lift(0);
  EXPECT_TRUE(journal.entries().empty()) << journal.Joined();
  c->ActivateController();
  Press(0);
  Lift(0);
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"init", "select:0", "release:0"}));
}

TEST_F(PointerInput, FirstTouchIsRaisedOnceAfterEarlierSelectListeners) {
  auto* handler = HitArea()->AddComponent<GenericInputHandler>();
  Frames(1);
  handler->OnSelect.Subscribe([this](const PointerData&) { journal.Add("select"); });
  // Registered after the "select" listener, and the expected order depends on that: on the first
  // tap "select" comes before "first".
  handler->RegisterFirstTouch();
  handler->OnFirstTouch.Subscribe([this](const PointerData&) { journal.Add("first"); });
  handler->OnRelease.Subscribe([this](const PointerData&) { journal.Add("release"); });
  // Two taps are needed to show that the first touch is not raised again: the second one adds only
  // "select" and "release".
  for (int i = 0; i < 2; ++i) {
    Press(0);
    Lift(0);
  }
  EXPECT_EQ(journal.entries(), (std::vector<std::string>{"select", "first", "release", "select", "release"}));
}

TEST_F(PointerInput, GenericHandlerTakesItsMultiTouchSwitchAtActivation) {
  auto* handler = HitArea()->AddComponent<GenericInputHandler>();
  // Set before the first frame, because the handler takes the value over into MultiTouchSupport
  // when it activates.
  handler->_multiTouchEnabled = true;
  Frames(1);
  EXPECT_TRUE(handler->MultiTouchSupport);
  handler->OnDrag.Subscribe([this](const PointerData& d) { journal.Add("drag:" + std::to_string(d.pointerId)); });
  Press(0);
  Press(1);
  Lift(0);
  // Finger 1 has become the tracked finger through the lift of finger 0, so this arrives as an
  // ordinary drag.
  Drag(1);
  EXPECT_EQ(journal.entries(), std::vector<std::string>{"drag:1"});
}

TEST_F(PointerInput, EasyInputManagerRaisesEnterAndExit) {
  auto* area = HitArea();
  // Limits the area to the left half of the canvas, so the finger can start inside it at x 100 and
  // leave it by moving to x 900 while still down.
  area->GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {0.5f, 1});
  auto* m = area->AddComponent<EasyInputManager>();
  Frames(1);
  EXPECT_TRUE(m->MultiTouchSupport);
  m->Selected.Subscribe([this](const PointerData&) { journal.Add("selected"); });
  m->Entered.Subscribe([this](const PointerData&) { journal.Add("entered"); });
  m->Exited.Subscribe([this](const PointerData&) { journal.Add("exited"); });
  m->Released.Subscribe([this](const PointerData&) { journal.Add("released"); });
  TouchScript::Get().Press(0, {100, 900});
  Frames(1);
  TouchScript::Get().Move(0, {900, 900});
  Frames(1);
  TouchScript::Get().Release(0);
  Frames(1);
  EXPECT_TRUE(journal.InOrder({"entered", "selected", "exited", "released"})) << journal.Joined();
}

// --- plane intersections --------------------------------------------------------------------

class PlaneIntersection : public testsupport::EngineFixture {
 protected:
  engine::Camera* MakeCamera(const Vector3& position, const Vector3& euler) {
    auto* o = engine::GameObject::Create("Camera");
    o->transform()->SetPosition(position);
    o->transform()->SetEulerAngles(euler);
    return o->AddComponent<engine::Camera>();
  }
};

// A failed ASSERT_TRUE returns from this helper only. That keeps the empty optional from being
// dereferenced, but the calling test carries on with its next check.
void ExpectNear(const std::optional<Vector3>& got, const Vector3& want, float tolerance = 1e-3f) {
  ASSERT_TRUE(got.has_value());
  EXPECT_NEAR(got->x, want.x, tolerance);
  EXPECT_NEAR(got->y, want.y, tolerance);
  EXPECT_NEAR(got->z, want.z, tolerance);
}

TEST_F(PlaneIntersection, CameraLookingStraightDownFindsTheGroundBelowTheTouch) {
  auto* cam = MakeCamera({0, 10, 0}, {90, 0, 0});
  for (Vector2 p : {Vector2(540, 960), Vector2(100, 1800), Vector2(1000, 50)}) {
    SCOPED_TRACE(::testing::PrintToString(std::vector<float>{p.x, p.y}));
    const engine::Ray ray = cam->ScreenPointToRay(Vector3(p, 0));
    // Solves origin.y + along * direction.y = 0 for the distance along the ray. A ray from height
    // 10 going straight down gives (0 - 10) / -1 = 10.
    const float along = (0 - ray.origin.y) / ray.direction.y;
    ExpectNear(InputPositionUtil::ScreenToWorldPosition(p, cam, 0), ray.GetPoint(along));
    ExpectNear(InputPositionUtil::ScreenToWorldPosition(Vector3(p, 0), cam, 0), ray.GetPoint(along));
  }
  // The screen centre looks straight down, so x and z stay 0 and y equals the height passed as the
  // last argument.
  ExpectNear(InputPositionUtil::ScreenToWorldPosition(Vector2(540, 960), cam, 0), {0, 0, 0});
  ExpectNear(InputPositionUtil::ScreenToWorldPosition(Vector2(540, 960), cam, 4), {0, 4, 0});
}

TEST_F(PlaneIntersection, EachAxisPlaneMeetsTheRayWhereTheAnalyticSolutionSays) {
  struct Case {
    const char* name;
    Vector3 position, euler;
    // The coordinate that is constant on the plane: 0 for x, 1 for y, 2 for z. The next field is
    // its value there.
    int axis;
    float t;
  };
  const Case cases[] = {
      {"depth plane ahead", {1, 2, -10}, {10, 20, 0}, 2, 3},
      {"depth plane at the origin", {0, 0, -5}, {0, 0, 0}, 2, 0},
      {"ground seen at a slant", {2, 8, -6}, {40, -15, 0}, 1, 0.5f},
      {"side plane", {-10, 1, 0}, {0, 90, 0}, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case in a fresh engine state. The extra pair stays balanced with the SetUp and
    // TearDown that the test framework calls around the whole test.
    TearDown();
    SetUp();
    auto* cam = MakeCamera(c.position, c.euler);
    for (Vector2 p : {Vector2(540, 960), Vector2(200, 400), Vector2(900, 1500)}) {
      const engine::Ray ray = cam->ScreenPointToRay(Vector3(p, 0));
      // The ground formula from the test above, applied to any axis: the distance is the plane's
      // value less the origin's, divided by the direction's component on that axis.
      const Vector3 want = ray.GetPoint((c.t - ray.origin[c.axis]) / ray.direction[c.axis]);
      auto got = c.axis == 2   ? InputPositionUtil::ScreenToWorldPositionZ(p, cam, c.t)
                 : c.axis == 1 ? InputPositionUtil::ScreenToWorldPosition(p, cam, c.t)
                               : InputPositionUtil::ScreenToWorldPositionX(p, cam, c.t);
      ExpectNear(got, want);
    }
  }
}

// Only the screen centre gives a ray exactly parallel to the plane; in a perspective view other
// points tilt it, and it could then meet the plane. The last check shows that a null camera also
// gives an empty result.
TEST_F(PlaneIntersection, RayParallelToThePlaneGivesNoPoint) {
  auto* cam = MakeCamera({0, 5, 0}, {0, 0, 0});  // looking along +z: parallel to the ground
  EXPECT_FALSE(InputPositionUtil::ScreenToWorldPosition(Vector2(540, 960), cam, 0).has_value());
  auto* side = MakeCamera({0, 0, 0}, {0, 90, 0});  // looking along +x: parallel to any depth plane
  EXPECT_FALSE(InputPositionUtil::ScreenToWorldPositionZ(Vector2(540, 960), side, 4).has_value());
  EXPECT_FALSE(InputPositionUtil::ScreenToWorldPositionX(Vector2(540, 960), nullptr, 4).has_value());
}

}  // namespace
