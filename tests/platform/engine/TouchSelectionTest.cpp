// Touch selection: a press selects a selectable with its finger, the drag moves the held
// object with the finger from the first pixel through the press's camera, the finger-up ends
// it, and what deselects, refuses or ignores a press.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/selection/FingerDrag.h"
#include "platform/engine/selection/FingerSelectable.h"
#include "platform/engine/selection/TouchSelectionRoot.h"
#include "platform/engine/tween/Tween.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

// Presses, moves and lifts scripted fingers over objects and checks which one is selected, where
// it goes and which events it raises. A press has to reach a collider or a screen element; the
// selectable found there takes the finger and raises OnSelected, and the drag beside it shifts the
// object with the finger until the finger lifts or the selection ends silently. The fixture's
// Press, Move and Release each queue one touch step and run one frame, so their effect can be
// checked right after the call. Tests that need several steps in one frame use the TouchScript
// directly.
constexpr float kPixelsPerUnit = 192.0f;  // orthographic size 5 on a 1920 px high screen
// The camera looks straight at the world origin, so a piece at the origin lies under this point.
const Vector2 kCentre{540, 960};

// Notes where its object stands when Update runs.
class UpdateWatcher : public Behaviour {
 public:
  Vector3 seen{0.0f};
  void Update() override { seen = transform()->position(); }
};

class TouchSelectionTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* cam = GameObject::Create("Camera");
    // The tag makes this the main camera, which a drag needs when its press came through no
    // camera; the last test takes the tag away.
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    camera->orthographic = true;
    // Half the visible height: 10 units over 1920 pixels give 192 pixels a unit.
    camera->orthographicSize = 5;
    cam->AddComponent<PhysicsRaycaster>();
  }

 public:
  // A unit box with a selectable and a drag, journalling "<name>:selected <finger>" and
  // "<name>:up <finger>".
  GameObject* Piece(const std::string& name, Vector3 at) {
    GameObject* go = MakeBox(name, at, 1.0f);
    Listen(go->AddComponent<FingerSelectable>());
    go->AddComponent<FingerDrag>();
    return go;
  }
  // Public, like Piece, because the case lambdas call it through a TouchSelectionTest reference,
  // which protected access from a test's derived class would not allow.
  void Listen(FingerSelectable* s) {
    std::string name = s->name();
    s->OnSelected.AddListener([this, name](int f) { journal.Add(name + ":selected " + std::to_string(f)); });
    s->OnSelectedFingerUp.AddListener([this, name](int f) { journal.Add(name + ":up " + std::to_string(f)); });
  }
  Vector2 ScreenOf(GameObject* go) const { return Vector2(camera->WorldToScreenPoint(go->transform()->position())); }
  TouchScript& touch() { return TouchScript::Get(); }
  void Press(int finger, Vector2 at) {
    touch().Press(finger, at);
    Frames(1);
  }
  void Move(int finger, Vector2 to) {
    touch().Move(finger, to);
    Frames(1);
  }
  void Release(int finger) {
    touch().Release(finger);
    Frames(1);
  }

  Camera* camera = nullptr;
};

// The default tolerance of 1e-4 units is about 0.02 pixels at 192 pixels a unit, so a drag that is
// one pixel off fails.
void ExpectAt(GameObject* go, Vector3 expected, float tol = 1e-4f) {
  Vector3 p = go->transform()->position();
  EXPECT_NEAR(p.x, expected.x, tol);
  EXPECT_NEAR(p.y, expected.y, tol);
  EXPECT_NEAR(p.z, expected.z, tol);
}

TEST_F(TouchSelectionTest, PressSelectsAndTheObjectFollowsTheFingerFromTheFirstPixelUntilItLifts) {
  GameObject* piece = Piece("Piece", {0, 0, 0});
  auto* selectable = piece->GetComponent<FingerSelectable>();
  auto* watcher = piece->AddComponent<UpdateWatcher>();
  Frames(1);

  // Finger 3 rather than 0 shows that the finger's own id is carried to the event and to
  // selectingFinger.
  Press(3, kCentre);
  EXPECT_EQ(journal.Joined(), "Piece:selected 3");
  EXPECT_TRUE(selectable->isSelected());
  EXPECT_EQ(selectable->selectingFinger(), 3);
  ExpectAt(piece, {0, 0, 0});

  Move(3, kCentre + Vector2(3, 0));  // below pointer routing's drag threshold
  ExpectAt(piece, {3.0f / kPixelsPerUnit, 0, 0});
  EXPECT_EQ(watcher->seen, piece->transform()->position()) << "moved before Update";

  Move(3, kCentre + Vector2(kPixelsPerUnit, -kPixelsPerUnit));
  ExpectAt(piece, {1, -1, 0});

  Release(3);
  EXPECT_EQ(journal.Joined(), "Piece:selected 3, Piece:up 3");
  EXPECT_FALSE(selectable->isSelected());
  EXPECT_EQ(selectable->selectingFinger(), -1);

  // A later finger on empty space moves nothing and raises nothing.
  Press(3, {100, 100});
  Move(3, {300, 100});
  Release(3);
  Frames(2);
  ExpectAt(piece, {1, -1, 0});
  EXPECT_EQ(journal.Count("Piece:up 3"), 1u);
}

TEST_F(TouchSelectionTest, CancelledFingerEndsTheSelectionWithAFingerUp) {
  GameObject* piece = Piece("Piece", {0, 0, 0});
  Frames(1);
  Press(0, kCentre);
  touch().Cancel(0);
  Frames(2);
  EXPECT_EQ(journal.Joined(), "Piece:selected 0, Piece:up 0");
  EXPECT_FALSE(piece->GetComponent<FingerSelectable>()->isSelected());
}

TEST_F(TouchSelectionTest, EndingASelectionSilentlyGivesNoFingerUpThenOrAtTheRelease) {
  // The end function stops the selection while the finger is still down; restore undoes what it
  // switched off, so that the same piece can be selected again.
  struct Case {
    const char* name;
    std::function<void(GameObject*)> end;
    std::function<void(GameObject*)> restore;
  };
  const Case cases[] = {
      {"Deselect", [](GameObject* p) { p->GetComponent<FingerSelectable>()->Deselect(); }, [](GameObject*) {}},
      {"selectable disabled", [](GameObject* p) { p->GetComponent<FingerSelectable>()->SetEnabled(false); },
       [](GameObject* p) { p->GetComponent<FingerSelectable>()->SetEnabled(true); }},
      {"object deactivated", [](GameObject* p) { p->SetActive(false); }, [](GameObject* p) { p->SetActive(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* piece = Piece("Piece", {0, 0, 0});
    auto* selectable = piece->GetComponent<FingerSelectable>();
    Frames(1);
    journal.Clear();
    Press(0, kCentre);
    // The object is first brought to x 1; if it still followed after the end, the later move to
    // two units would take it to 2.
    Move(0, kCentre + Vector2(kPixelsPerUnit, 0));
    c.end(piece);
    EXPECT_FALSE(selectable->isSelected());
    Frames(1);
    Move(0, kCentre + Vector2(2 * kPixelsPerUnit, 0));
    Release(0);
    Frames(2);
    EXPECT_EQ(journal.Joined(), "Piece:selected 0") << "no finger-up, then or at the release";
    ExpectAt(piece, {1, 0, 0});  // no longer follows

    // The piece can be taken again by a fresh press.
    c.restore(piece);
    Frames(1);
    // The piece now stands at x 1, which is pixel 540 + 192 = 732, so a press at the screen's
    // centre would miss its box.
    Press(1, ScreenOf(piece));
    EXPECT_EQ(selectable->selectingFinger(), 1);
    Release(1);
    // The next case puts a new Piece at the origin, so the old one has to be gone before that
    // case's press.
    DestroyImmediate(piece);
  }
}

TEST_F(TouchSelectionTest, WhatAPressSelectsAndWhatTheDragMoves) {
  struct Case {
    const char* name;
    std::function<GameObject*(TouchSelectionTest&)> build;  // returns the object that would move
    bool selected;
    bool moved;
  };
  const Case cases[] = {
      {"a selectable on the hit object", [](TouchSelectionTest& t) { return t.Piece("Piece", {0, 0, 0}); }, true,
       true},
      {"a selectable on the collider's parent",
       [](TouchSelectionTest& t) {
         GameObject* parent = GameObject::Create("Piece");
         t.Listen(parent->AddComponent<FingerSelectable>());
         parent->AddComponent<FingerDrag>();
         // Only the child has a collider, but the selectable, the drag and the journalled name
         // belong to the parent, so the parent is what has to move.
         MakeBox("Shell", {0, 0, 0}, 1.0f)->transform()->SetParent(parent->transform());
         return parent;
       },
       true, true},
      {"a screen element above the piece",
       [](TouchSelectionTest& t) {
         GameObject* piece = t.Piece("Piece", {0, 0, 0});
         // The panel covers the whole 1080 x 1920 screen, so the press ends there and does not
         // reach the box behind it.
         MakeImage(MakeCanvas()->transform(), "Panel", 0, 0, 1080, 1920);
         return piece;
       },
       false, false},
      {"a disabled selectable",
       [](TouchSelectionTest& t) {
         GameObject* piece = t.Piece("Piece", {0, 0, 0});
         piece->GetComponent<FingerSelectable>()->SetEnabled(false);
         return piece;
       },
       false, false},
      {"a disabled drag",
       [](TouchSelectionTest& t) {
         GameObject* piece = t.Piece("Piece", {0, 0, 0});
         // Selection and movement are separate: the selectable still takes the finger and raises
         // both events, with nothing to move the object.
         piece->GetComponent<FingerDrag>()->SetEnabled(false);
         return piece;
       },
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* moving = c.build(*this);
    Frames(1);
    journal.Clear();
    Press(0, kCentre);
    EXPECT_EQ(journal.IndexOf("Piece:selected 0") >= 0, c.selected);
    Move(0, kCentre + Vector2(kPixelsPerUnit, 0));
    ExpectAt(moving, {c.moved ? 1.0f : 0.0f, 0, 0});
    Release(0);
    EXPECT_EQ(journal.IndexOf("Piece:up 0") >= 0, c.selected);
    DestroyImmediate(moving->transform()->root()->gameObject());
    // Only the panel case makes a canvas; left behind, its panel would block the presses of the
    // cases after it.
    if (GameObject* canvas = GameObject::Find("Canvas")) DestroyImmediate(canvas);
  }
}

TEST_F(TouchSelectionTest, DisabledDragEnabledAgainFollowsFromWhereTheFingerIsThen) {
  GameObject* piece = Piece("Piece", {0, 0, 0});
  auto* drag = piece->GetComponent<FingerDrag>();
  Frames(1);
  Press(0, kCentre);
  drag->SetEnabled(false);
  Move(0, kCentre + Vector2(kPixelsPerUnit, 0));
  ExpectAt(piece, {0, 0, 0});
  drag->SetEnabled(true);
  // This frame lets the drag take the finger's present place, 192 pixels right of the press, as
  // its new start; the last move then counts as 1 unit, not 2.
  Frames(1);
  Move(0, kCentre + Vector2(2 * kPixelsPerUnit, 0));
  ExpectAt(piece, {1, 0, 0});
}

TEST_F(TouchSelectionTest, NearestRootSwitchesNewSelectionsAndLetsAHeldOneRunToItsFingerUp) {
  GameObject* outer = GameObject::Create("Game");
  auto* outerRoot = outer->AddComponent<TouchSelectionRoot>();
  GameObject* piece = Piece("Piece", {-2, 0, 0});
  piece->transform()->SetParent(outer->transform());
  GameObject* inner = GameObject::Create("Tray", outer->transform());
  inner->AddComponent<TouchSelectionRoot>();
  GameObject* other = Piece("Other", {2, 0, 0});
  // Game holds Piece and Tray, and Tray holds Other, so Other answers to Tray although the outer
  // root is also above it.
  other->transform()->SetParent(inner->transform());
  Frames(1);

  outerRoot->SetEnabled(false);
  Press(0, ScreenOf(piece));
  Release(0);
  Press(0, ScreenOf(other));
  Release(0);
  EXPECT_EQ(journal.Joined(), "Other:selected 0, Other:up 0") << "the enabled inner root rules its piece";

  outerRoot->SetEnabled(true);
  journal.Clear();
  Vector2 start = ScreenOf(piece);
  Press(0, start);
  // Switching the root off refuses new presses but not the held piece, which still goes from x -2
  // to -1 and gets its finger-up.
  outerRoot->SetEnabled(false);
  Frames(1);
  Move(0, start + Vector2(kPixelsPerUnit, 0));
  ExpectAt(piece, {-1, 0, 0});
  Release(0);
  EXPECT_EQ(journal.Joined(), "Piece:selected 0, Piece:up 0");
}

TEST_F(TouchSelectionTest, TwoFingersHoldTwoObjectsAndAFingerPressingAHeldObjectIsIgnored) {
  Application::SetMultiTouchEnabled(true);
  GameObject* left = Piece("Left", {-2, 0, 0});
  GameObject* right = Piece("Right", {2, 0, 0});
  Frames(1);
  Vector2 l = ScreenOf(left), r = ScreenOf(right);
  // The script is used directly so that both presses fall in the same frame.
  touch().Press(0, l);
  touch().Press(1, r);
  Frames(1);
  EXPECT_EQ(journal.Joined(), "Left:selected 0, Right:selected 1");

  Press(2, l);  // on the object finger 0 holds
  touch().Move(0, l + Vector2(0, kPixelsPerUnit));
  touch().Move(1, r + Vector2(-kPixelsPerUnit, 0));
  // Were finger 2 obeyed, Left would be pulled down by 3 units; it ends at y 1, where finger 0
  // alone takes it.
  touch().Move(2, l + Vector2(0, -3 * kPixelsPerUnit));
  Frames(1);
  ExpectAt(left, {-2, 1, 0});
  ExpectAt(right, {1, 0, 0});
  EXPECT_EQ(left->GetComponent<FingerSelectable>()->selectingFinger(), 0);

  Release(2);
  Release(0);
  Move(1, r + Vector2(-kPixelsPerUnit, kPixelsPerUnit));
  ExpectAt(right, {1, 1, 0});
  Release(1);
  EXPECT_EQ(journal.Joined(), "Left:selected 0, Right:selected 1, Left:up 0, Right:up 1");
}

TEST_F(TouchSelectionTest, RaiseTweenOnSelectionKeepsYWhileXFollows) {
  GameObject* piece = Piece("Piece", {0, 0, 0});
  piece->GetComponent<FingerSelectable>()->OnSelected.AddListener(
      [piece](int) { Tween::MoveY(piece, 1.0f, 0.15f); });
  Frames(1);
  Press(0, kCentre);
  touch().MoveOver(0, kCentre + Vector2(2 * kPixelsPerUnit, 0), 0.5f);
  // At 0.1 s both the 0.15 s raise and the 0.5 s finger move are under way; after another 0.6 s
  // both are over.
  Advance(0.1);
  EXPECT_GT(piece->transform()->position().x, 0.05f) << "x follows while the raise runs";
  Advance(0.6);
  // The finger keeps its y all along, so a drag that set the piece's y from the finger would pull
  // it back to 0.
  ExpectAt(piece, {2, 1, 0});
  Move(0, kCentre + Vector2(3 * kPixelsPerUnit, 0));
  ExpectAt(piece, {3, 1, 0});
}

TEST_F(TouchSelectionTest, TheDragSeesThroughThePressCameraUnlessOneIsAuthored) {
  // A second camera in front sees the scene at half the scale (96 px a unit).
  GameObject* wide = GameObject::Create("Wide");
  wide->transform()->SetPosition({0, 0, -10});
  auto* wideCamera = wide->AddComponent<Camera>();
  wideCamera->orthographic = true;
  wideCamera->orthographicSize = 10;
  wideCamera->depth = 1;
  wide->AddComponent<PhysicsRaycaster>();
  for (bool authored : {false, true}) {
    SCOPED_TRACE(authored ? "authored camera" : "press camera");
    GameObject* piece = Piece("Piece", {0, 0, 0});
    if (authored) piece->GetComponent<FingerDrag>()->camera = camera;
    Frames(1);
    Press(0, kCentre);
    Move(0, kCentre + Vector2(kPixelsPerUnit, 0));
    // The same 192 pixels are 2 units at the press camera's 96 pixels a unit, but 1 unit at the
    // authored camera's 192.
    ExpectAt(piece, {authored ? 1.0f : 2.0f, 0, 0});
    Release(0);
    DestroyImmediate(piece);
  }
}

TEST_F(TouchSelectionTest, PerspectiveObjectTenUnitsDeepStaysUnderTheFinger) {
  camera->orthographic = false;
  camera->fieldOfView = 60;
  // With the camera at the origin, the piece's z of 10 is also its depth.
  camera->transform()->SetPosition({0, 0, 0});
  GameObject* piece = Piece("Piece", {1, -2, 10});
  Frames(1);
  Vector2 finger = ScreenOf(piece);
  Press(0, finger);
  // The steps add up from the first finger position and run from a pixel or two to more than a
  // thousand, so an error that builds up with each move would show.
  const Vector2 path[] = {{2, 1}, {40, 0}, {0, -250}, {-600, 300}, {310, 1200}, {1, -1}};
  for (Vector2 step : path) {
    finger += step;
    Move(0, finger);
    Vector2 seen = ScreenOf(piece);
    EXPECT_LT(std::hypot(seen.x - finger.x, seen.y - finger.y), 1.0f) << "finger at " << finger.x << ", " << finger.y;
    EXPECT_NEAR(piece->transform()->position().z, 10.0f, 1e-5f);
  }
}

TEST_F(TouchSelectionTest, DragWithoutASelectableOrACameraLogsOnceAndStaysInPlace) {
  ExpectErrors();
  GameObject* lone = MakeBox("Lone", {3, 0, 0}, 1.0f);
  lone->AddComponent<FingerDrag>();
  Piece("Piece", {0, 0, 0});
  Frames(1);
  Press(0, kCentre);  // a selection under way makes every drag look for its selectable
  Move(0, kCentre + Vector2(10, 0));
  Move(0, kCentre + Vector2(20, 0));
  Release(0);
  ExpectAt(lone, {3, 0, 0});
  // Two moves give the drag several frames without a selectable; the count of 1 shows that the
  // message is not repeated each frame.
  EXPECT_EQ(log.Count("FingerDrag on 'Lone' has no FingerSelectable to follow"), 1u);

  // A screen element's press comes through no camera; without a main camera the drag
  // cannot place the finger on the plane.
  camera->gameObject()->tag = "Untagged";
  Image* badge = MakeImage(MakeCanvas()->transform(), "Badge", 0, 0, 200, 200);
  Listen(badge->gameObject()->AddComponent<FingerSelectable>());
  badge->gameObject()->AddComponent<FingerDrag>();
  Frames(1);
  Vector3 before = badge->transform()->position();
  journal.Clear();
  Press(1, {100, 100});
  Move(1, {130, 100});
  Move(1, {160, 100});
  EXPECT_EQ(badge->transform()->position(), before);
  Release(1);
  // Selecting works without a camera; only the drag lacks what it needs.
  EXPECT_EQ(journal.Joined(), "Badge:selected 1, Badge:up 1");
  EXPECT_EQ(log.Count("FingerDrag on 'Badge' has no camera"), 1u);
}

}  // namespace
