// Pointer routing: which object a press reaches, drags, releases, clicks, enter and exit,
// touches and multi-touch, and the touch script.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

// The middle of the 1080 by 1920 screen these tests use, in pixels. A raycast camera at its
// starting place has a box at x = 0, y = 0 under this point.
const Vector2 kCentre{540, 960};

class PointerRoutingTest : public EngineFixture {
 protected:
  // Connects the recorder to the test's journal, where events appear as "Name:event". The returned
  // recorder also keeps drag deltas and finger numbers for tests that need more than the order.
  PointerRecorder* Record(GameObject* o) {
    auto* r = o->AddComponent<PointerRecorder>();
    r->journal = &journal;
    return r;
  }
  TouchScript& touch() { return TouchScript::Get(); }
  PointerRouter& router() { return *PointerRouter::Get(); }
  // A tap needs two frames, one for the press and one for the release, so on return the journal
  // holds the whole sequence through click and exit.
  void Tap(Vector2 p) {
    touch().Tap(p);
    Frames(2);
  }
};

TEST_F(PointerRoutingTest, ScreenElementsTakeThePressBeforeColliders) {
  MakeRaycastCamera();
  auto* box = MakeBox("Box", {0, 0, 10});
  Record(box);
  auto* canvas = MakeCanvas();
  auto* button = MakeImage(canvas->transform(), "Button", 440, 860, 200, 200);
  Record(button->gameObject());
  Frames(1);

  // The button covers x from 440 to 640 and y from 860 to 1060, so this point lies on it as well
  // as on the box behind. The exact journal shows that the box hears nothing at all, not even an
  // enter.
  Tap(kCentre);
  EXPECT_EQ(journal.Joined(), "Button:enter, Button:down, Button:up, Button:click, Button:exit");
  EXPECT_EQ(router().LastPressedObject(0), button->gameObject());

  journal.Clear();
  // x = 670, which is 30 pixels past the button's right edge.
  Tap({kCentre.x + 130, kCentre.y});  // beside the button, still on the box
  EXPECT_EQ(journal.Joined(), "Box:enter, Box:down, Box:up, Box:click, Box:exit");
  // The finger is already up: the data of its last press stays readable after the release.
  const PointerEventData* data = router().PointerData(0);
  ASSERT_NE(data, nullptr);
  EXPECT_NEAR(data->pointerPressRaycast.worldPosition.z, 9.0f, 1e-3f);  // the box's near face
  EXPECT_EQ(router().PressRayObject(0), box);
}

TEST_F(PointerRoutingTest, ElementsThatCannotBeHitLetThePressThrough) {
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas in the table must not capture anything; they reach
    // parents and canvas through the image they are given.
    void (*spoil)(Image*);
  };
  const Case cases[] = {
      {"zero scale", [](Image* i) { i->transform()->SetLocalScale({0, 0, 1}); }},
      {"zero scale of a parent", [](Image* i) { i->transform()->parent()->SetLocalScale({1, 0, 1}); }},
      {"canvas group with blocks-raycasts off",
       [](Image* i) { i->transform()->parent()->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
      {"not a raycast target", [](Image* i) { i->raycastTarget = false; }},
      {"disabled image", [](Image* i) { i->SetEnabled(false); }},
      {"inactive object", [](Image* i) { i->gameObject()->SetActive(false); }},
      {"disabled canvas", [](Image* i) { i->transform()->root()->gameObject()->GetComponent<Canvas>()->SetEnabled(false); }},
  };
  MakeRaycastCamera();
  Record(MakeBox("Box", {0, 0, 10}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Canvas, panel and image are built anew for each case and destroyed at its end, so one case's
    // change cannot hide the button in the next. The camera and the box are shared by all cases.
    auto* canvas = MakeCanvas();
    auto* panel = GameObject::Create("Panel", canvas->transform());
    // The panel fills the canvas, so the button's coordinates stay screen coordinates, and the
    // cases that act on a parent have an object between button and canvas to change.
    panel->AddComponent<RectTransform>()->Stretch();
    auto* image = MakeImage(panel->transform(), "Button", 440, 860, 200, 200);
    Record(image->gameObject());
    c.spoil(image);
    Frames(1);
    // Needed on every pass: a Box:down left over from the case before would satisfy the second
    // check below.
    journal.Clear();
    Tap(kCentre);
    EXPECT_EQ(journal.IndexOf("Button:down"), -1);
    // Not reaching the button is half the rule; the press must also arrive at what lies behind,
    // not get lost.
    EXPECT_NE(journal.IndexOf("Box:down"), -1);
    DestroyImmediate(canvas);
  }
}

TEST_F(PointerRoutingTest, TopmostElementByCanvasSortOrderThenLastSibling) {
  auto* low = MakeCanvas("Low", 0);
  auto* high = MakeCanvas("High", 5);
  // The image on the higher canvas is made first, so being created last cannot be the reason it
  // wins.
  Record(MakeImage(high->transform(), "OnHigh", 0, 0, 1080, 1920)->gameObject());
  Record(MakeImage(low->transform(), "First", 0, 0, 1080, 1920)->gameObject());
  Record(MakeImage(low->transform(), "Second", 0, 0, 1080, 1920)->gameObject());
  Frames(1);
  Tap(kCentre);
  // Index 1 comes right after the enter at index 0, so no other element heard anything before it.
  EXPECT_EQ(journal.IndexOf("OnHigh:down"), 1);
  // With the upper canvas out of the way, the two full-screen images on the lower one compete, and
  // the later sibling lies on top.
  high->GetComponent<Canvas>()->SetEnabled(false);
  journal.Clear();
  Tap(kCentre);
  EXPECT_NE(journal.IndexOf("Second:down"), -1);
  EXPECT_EQ(journal.IndexOf("First:down"), -1);
}

TEST_F(PointerRoutingTest, ScreenOriginIsTheBottomLeft) {
  auto* canvas = MakeCanvas();
  Record(MakeImage(canvas->transform(), "Corner", 0, 0, 100, 100)->gameObject());
  Frames(1);
  // 1870 is 50 below the top edge at 1920. With an origin at the top left this tap would hit the
  // corner image and the one at (50, 50) would miss.
  Tap({50, 1870});
  EXPECT_EQ(journal.IndexOf("Corner:down"), -1);
  Tap({50, 50});
  EXPECT_NE(journal.IndexOf("Corner:down"), -1);
}

TEST_F(PointerRoutingTest, DragAndReleaseReachThePressedObjectAfterTheFingerLeftIt) {
  auto* canvas = MakeCanvas();
  Record(MakeImage(canvas->transform(), "A", 0, 0, 200, 200)->gameObject());
  Record(MakeImage(canvas->transform(), "B", 800, 0, 200, 200)->gameObject());
  Frames(1);
  touch().Press(0, {100, 100});
  // The finger crosses from A, which ends at x = 200, over empty canvas to B, which starts at 800.
  // The half second advanced below leaves room for the 0.2 s move and the release.
  touch().MoveOver(0, {900, 100}, 0.2f);
  touch().Release(0);
  Advance(0.5);
  EXPECT_TRUE(journal.InOrder({"A:enter", "A:down", "A:begindrag", "A:drag", "A:exit", "B:enter", "A:drag", "A:up",
                               "A:enddrag", "B:exit"}));
  // A click needs the release to come over the pressed object. B was merely passed into during the
  // drag, so it gets enter and exit but neither down nor up.
  EXPECT_EQ(journal.IndexOf("A:click"), -1);
  EXPECT_EQ(journal.IndexOf("B:down"), -1);
  EXPECT_EQ(journal.IndexOf("B:up"), -1);
}

TEST_F(PointerRoutingTest, DragDeltasAddUpToTheFingersMovementAcrossTheThreshold) {
  auto* canvas = MakeCanvas();
  auto* rec = Record(MakeImage(canvas->transform(), "Pad", 0, 0, 1080, 1920)->gameObject());
  Frames(1);
  touch().Press(0, {500, 500});
  Frames(1);
  // Distances from the press after each step: 3, 6, 9, 14, 20, 0. The first three stay below 10,
  // and the fourth starts the drag.
  const float steps[] = {3, 3, 3, 5, 6, -20};
  Vector2 at{500, 500};
  for (float dx : steps) {
    at.x += dx;
    touch().Move(0, at);
    Frames(1);
  }
  ASSERT_EQ(rec->dragDeltas.size(), 3u);  // nothing below 10 px from the press
  // The first delta carries the whole 14 pixels since the press, not just the last step of 5, so
  // the movement made before the threshold is not lost.
  EXPECT_EQ(rec->dragDeltas[0], Vector2(14, 0));
  EXPECT_EQ(rec->dragDeltas[1], Vector2(6, 0));
  EXPECT_EQ(rec->dragDeltas[2], Vector2(-20, 0));
  Vector2 sum(0.0f);
  for (auto d : rec->dragDeltas) sum += d;
  // The finger ends where it began, so both sides are zero. Small whole numbers are exact in
  // floats, so the comparison needs no tolerance.
  EXPECT_EQ(sum, at - Vector2(500, 500));
}

TEST_F(PointerRoutingTest, OneDragPerFingerPerFrame) {
  auto* canvas = MakeCanvas();
  auto* rec = Record(MakeImage(canvas->transform(), "Pad", 0, 0, 1080, 1920)->gameObject());
  Frames(1);
  touch().Press(0, {500, 500});
  Frames(1);
  // Five moves queued for a single frame, ending at x = 600. They must merge into one drag of 100
  // instead of five of 20.
  for (int i = 1; i <= 5; ++i) touch().Move(0, {500.0f + 20.0f * static_cast<float>(i), 500});
  Frames(1);
  ASSERT_EQ(rec->dragDeltas.size(), 1u);
  EXPECT_EQ(rec->dragDeltas[0], Vector2(100, 0));
  Frames(3);  // a finger that stands still sends no drag
  EXPECT_EQ(rec->dragDeltas.size(), 1u);
}

TEST_F(PointerRoutingTest, WithMultiTouchOffOnlyTheFirstFingerCounts) {
  auto* canvas = MakeCanvas();
  auto* rec = Record(MakeImage(canvas->transform(), "Pad", 0, 0, 1080, 1920)->gameObject());
  for (bool multi : {false, true}) {
    SCOPED_TRACE(multi);
    Application::SetMultiTouchEnabled(multi);
    // The same recorder serves both passes, so finger numbers from the first must not count in the
    // second.
    rec->fingers.clear();
    touch().Press(0, {100, 100});
    // Queued together with the first press, so both fingers come down in the frame run next.
    touch().Press(1, {600, 600});
    Frames(1);
    EXPECT_EQ(Input::touchCount(), multi ? 2 : 1);
    touch().Move(1, {700, 700});
    touch().Release(1);
    touch().Release(0);
    Frames(3);
    // Finger 1 must appear among the recorded events exactly when multi-touch is on, and its move
    // and release are ignored along with its press when it is off.
    EXPECT_EQ(std::count(rec->fingers.begin(), rec->fingers.end(), 1) > 0, multi);
    EXPECT_EQ(Input::touchCount(), 0);
  }
}

TEST_F(PointerRoutingTest, TouchPhasesAndMouseAsFinger) {
  std::vector<TouchPhase> phases;
  touch().Press(0, {10, 10});
  touch().Move(0, {20, 10});
  touch().Release(0);
  // The script plays press, move and release in one frame each: i = 0, 1 and 2. In the fourth
  // frame no touch is left, so nothing is added and three phases remain.
  for (int i = 0; i < 4; ++i) {
    Frames(1);
    if (i == 0) {
      EXPECT_TRUE(Input::GetMouseButtonDown(0));
    }
    if (Input::touchCount() > 0) phases.push_back(Input::GetTouch(0).phase);
    if (i == 2) {
      EXPECT_TRUE(Input::GetMouseButtonUp(0));
    }
  }
  EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
  // The mouse keeps the finger's last position after the finger is up.
  EXPECT_EQ(Input::mousePosition(), Vector3(20, 10, 0));
  touch().Press(0, {10, 10});
  // The press takes the first frame, and the second brings no movement, which makes the phase
  // Stationary while the button still counts as held.
  Frames(2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(PointerRoutingTest, HandlerIsFoundOnAParentAndADisabledHandlerHearsNothing) {
  auto* canvas = MakeCanvas();
  auto* parent = GameObject::Create("Parent", canvas->transform());
  parent->AddComponent<RectTransform>()->Stretch();
  // The parent has no image of its own, so a press can reach its handler just by way of the child
  // that is hit.
  Record(parent);
  auto* child = MakeImage(parent->transform(), "Child", 0, 0, 300, 300);
  Frames(1);
  Tap({100, 100});
  EXPECT_NE(journal.IndexOf("Parent:down"), -1);
  EXPECT_NE(journal.IndexOf("Parent:click"), -1);

  auto* own = Record(child->gameObject());
  // With a handler now on the child itself, the search must pass over it because it is disabled
  // and go on to the parent, not stop there.
  own->SetEnabled(false);
  journal.Clear();
  Tap({100, 100});
  EXPECT_EQ(journal.IndexOf("Child:down"), -1);
  EXPECT_NE(journal.IndexOf("Parent:down"), -1);
}

TEST_F(PointerRoutingTest, APressInTheFirstFrameAfterActivationReachesAHandlerThatStartsThatFrame) {
  auto* canvas = MakeCanvas();
  auto* image = MakeImage(canvas->transform(), "Late", 0, 0, 500, 500);
  // Deactivated before the recorder is added, so the recorder cannot start during the two frames
  // that follow.
  image->gameObject()->SetActive(false);
  auto* rec = Record(image->gameObject());
  Frames(2);
  image->gameObject()->SetActive(true);  // between frames: Start is due next frame
  touch().Press(0, {100, 100});
  Frames(1);
  EXPECT_NE(journal.IndexOf("Late:down"), -1);
  // Start and the press fall in the same frame, and Start has to run first, or a handler would get
  // events before it is set up.
  EXPECT_TRUE(rec->startedBeforeFirstEvent);
}

TEST_F(PointerRoutingTest, AnObjectDeactivatedDuringThePressGetsItsRelease) {
  auto* canvas = MakeCanvas();
  auto* image = MakeImage(canvas->transform(), "Pressed", 0, 0, 500, 500);
  Record(image->gameObject());
  Frames(1);
  touch().Press(0, {100, 100});
  Frames(1);
  // Happens while the finger is down. The object still gets its up, so a handler can drop its
  // pressed state, but no click, so its action is not triggered.
  image->gameObject()->SetActive(false);
  touch().Release(0);
  Frames(1);
  EXPECT_NE(journal.IndexOf("Pressed:up"), -1);
  EXPECT_EQ(journal.IndexOf("Pressed:click"), -1);
}

TEST_F(PointerRoutingTest, EnterAndExitFollowTheObjectUnderTheFinger) {
  auto* canvas = MakeCanvas();
  auto* a = MakeImage(canvas->transform(), "A", 0, 0, 200, 200);
  Record(a->gameObject());
  Record(MakeImage(a->transform(), "Inner", 50, 50, 100, 100)->gameObject());
  Frames(1);
  // Inside A but outside Inner, which covers 50 to 150 on both axes.
  touch().Press(0, {10, 10});
  Frames(1);
  touch().Move(0, {100, 100});  // into the child: the parent stays entered
  Frames(1);
  EXPECT_TRUE(journal.InOrder({"A:enter", "A:down", "Inner:enter"}));
  EXPECT_EQ(journal.IndexOf("A:exit"), -1);
  EXPECT_EQ(router().ObjectUnderFinger(0)->name, "Inner");
  // The pressed object stays fixed while the object under the finger changes.
  EXPECT_EQ(router().PressedObject(0), a->gameObject());
  touch().Move(0, {600, 600});
  Frames(1);
  // Leaving both at once sends the exit to the child before its parent.
  EXPECT_TRUE(journal.InOrder({"Inner:enter", "Inner:exit", "A:exit"}));
  EXPECT_EQ(router().ObjectUnderFinger(0), nullptr);
}

TEST_F(PointerRoutingTest, CollidersAreTriedThroughTheDeepestCameraFirst) {
  auto* near = MakeRaycastCamera("Low", 0);
  // The two boxes are placed so that distance would give the opposite result: the one seen by the
  // deeper camera is 20 away, the other just 5. The camera's depth decides before any distance
  // does.
  auto* top = MakeRaycastCamera("High", 3);
  top->transform()->SetPosition({100, 0, 0});  // sees only the far box
  near->transform()->SetPosition({0, 0, 0});
  Record(MakeBox("Near", {0, 0, 5}));
  Record(MakeBox("Far", {100, 0, 20}));
  Frames(1);
  Tap(kCentre);
  EXPECT_NE(journal.IndexOf("Far:down"), -1);
  journal.Clear();
  // A disabled camera drops out of the search, and the press falls to the next one.
  top->GetComponent<Camera>()->SetEnabled(false);
  Tap(kCentre);
  EXPECT_NE(journal.IndexOf("Near:down"), -1);
}

TEST_F(PointerRoutingTest, TouchScriptTapsAndDragsObjects) {
  MakeRaycastCamera();
  // Off the centre of the view, so the script has to work out the object's place on screen to hit
  // it.
  auto* box = MakeBox("Box", {1, 1, 10});
  auto* rec = Record(box);
  auto* canvas = MakeCanvas();
  Record(MakeImage(canvas->transform(), "Button", 0, 0, 100, 100)->gameObject());
  Frames(1);
  ASSERT_TRUE(touch().Tap(GameObject::Find("Button")));
  Frames(2);
  EXPECT_NE(journal.IndexOf("Button:click"), -1);
  // The offset is in screen pixels. The deltas summed below must give the full 200, and the up
  // must reach the box even though the finger ends elsewhere.
  ASSERT_TRUE(touch().Drag(box, {0, 200}, 0.25f));
  Advance(0.5);
  EXPECT_NE(journal.IndexOf("Box:up"), -1);
  Vector2 sum(0.0f);
  for (auto d : rec->dragDeltas) sum += d;
  EXPECT_NEAR(sum.y, 200.0f, 1e-3f);
  // The object has nothing on screen to tap, so the call is refused and queues nothing, which the
  // idle check after it confirms.
  EXPECT_FALSE(touch().Tap(GameObject::Create("Offscreen")));
  EXPECT_TRUE(touch().Idle());
}

// A gate holds a press back, and the finger's later steps with it, while it says so; other
// fingers go on. A gate that never lets go holds at most its limit; one that throws is logged
// and holds nothing.
TEST_F(PointerRoutingTest, APressGateHoldsThePressAndTheFingersLaterSteps) {
  // The gate that throws further down gets logged, so the test has to announce errors before that.
  ExpectErrors();
  MakeRaycastCamera();
  Record(MakeBox("Box", {0, 0, 10}));
  Frames(1);
  bool covered = true;
  // Holds covered by reference, so changing the variable later opens the gate without setting it
  // again. It is replaced below, before the variable goes out of scope.
  touch().SetPressGate([&covered](int finger, const Vector2&) { return finger == 0 && covered; });
  touch().Tap(kCentre, 0);
  touch().Tap(kCentre, 1);
  Advance(1);
  EXPECT_EQ(journal.Count("Box:down"), 1u) << "only the other finger's tap went through: " << journal.Joined();
  EXPECT_EQ(journal.Count("Box:click"), 1u);
  EXPECT_FALSE(touch().Idle()) << "finger 0 still waits";
  covered = false;
  // The held tap was kept, not dropped: once the gate opens, its press and release play out and
  // raise the total to two clicks.
  Frames(3);
  EXPECT_EQ(journal.Count("Box:click"), 2u) << journal.Joined();
  EXPECT_TRUE(touch().Idle());

  journal.Clear();
  touch().SetPressGate([](int, const Vector2&) { return true; });
  touch().Tap(kCentre);
  // Stops half a second short of the limit; the further second then passes it by half a second, so
  // the two checks enclose the limit without depending on the exact frame.
  Advance(TouchScript::MaxPressHoldSeconds - 0.5);
  EXPECT_EQ(journal.Count("Box:down"), 0u);
  Advance(1);
  EXPECT_EQ(journal.Count("Box:click"), 1u) << "down after the limit all the same";

  journal.Clear();
  // The return type is spelled out because a body that just throws would be deduced as void, which
  // does not fit a gate returning bool.
  touch().SetPressGate([](int, const Vector2&) -> bool { throw std::runtime_error("gate failed"); });
  touch().Tap(kCentre);
  Frames(3);
  EXPECT_EQ(journal.Count("Box:click"), 1u);
  EXPECT_TRUE(log.Contains("gate failed")) << "logged";

  journal.Clear();
  // An empty function removes the gate, and presses go through at once again.
  touch().SetPressGate({});
  touch().Tap(kCentre);
  Frames(3);
  EXPECT_EQ(journal.Count("Box:click"), 1u) << "removed";
}

TEST_F(PointerRoutingTest, TouchScriptTextFormRunsCommandsAtTheirTimes) {
  ExpectErrors();
  auto* canvas = MakeCanvas();
  Record(MakeImage(canvas->transform(), "Left", 0, 0, 540, 1920)->gameObject());
  Record(MakeImage(canvas->transform(), "Right", 540, 0, 540, 1920)->gameObject());
  Frames(1);
  bool ok = touch().Load(
      "# a tap, then a drag\n"
      "0.1 tap 100 100\n"
      "0.5 drag 900 900 -100 0 0.2\n"
      "\n"
      "0.9 tapobject Left\n"
      "1.0 jump 1 2\n"
      "x press 0 1 1\n");
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.ContainsError("Touch script line 6"));
  EXPECT_TRUE(log.ContainsError("Touch script line 7"));
  // At 0.3 s the tap due at 0.1 is done and the drag due at 0.5 has not begun.
  Advance(0.3);
  EXPECT_EQ(journal.Count("Left:click"), 1u);
  EXPECT_EQ(journal.IndexOf("Right:down"), -1);
  // Now at 0.8 s: the drag ran from 0.5 to 0.7, from x = 900 to 800, all within the right half.
  Advance(0.5);
  EXPECT_NE(journal.IndexOf("Right:drag"), -1);
  // Now at 1.3 s, past the tap by name at 0.9, which makes the second click on Left. The two
  // rejected lines left nothing waiting, so the script is idle.
  Advance(0.5);
  EXPECT_EQ(journal.Count("Left:click"), 2u);
  EXPECT_TRUE(touch().Idle());
}

}  // namespace
