// The debug drawing pass: styles and layout rects from the top left, touches that press
// buttons, hold repeat buttons, focus a text field and drag a scroll view, and scripted press,
// hold and text.
#include <functional>

#include <gtest/gtest.h>

#include "platform/engine/DebugGui.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

// Lets a test supply its drawing code as a lambda. Without one it draws nothing.
class Drawer : public DebugGuiDrawer {
 public:
  std::function<void()> draw;
  void OnGui() override {
    if (draw) draw();
  }
};

class DebugGuiTest : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    Screen::SetSize(1000, 2000);
    drawer = GameObject::Create("Debug")->AddComponent<Drawer>();
  }
  // A copy: the pass replaces what it drew at every frame.
  static DebugGui::Item Drawn(DebugGui::Kind kind, std::string_view text) {
    // Reports a missing item as a failure and hands back an empty one, so the test can go on
    // without following a null pointer.
    const auto* item = DebugGui::Find(kind, text);
    EXPECT_NE(item, nullptr) << text;
    return item ? *item : DebugGui::Item{};
  }
  // The centre of a control drawn in the last pass, turned into screen coordinates for a touch. It
  // needs at least one frame to have been drawn.
  static Vector2 PointOf(DebugGui::Kind kind, std::string_view text) { return DebugGui::ScreenPoint(Drawn(kind, text).rect); }
  TouchScript& touch() { return TouchScript::Get(); }
  Drawer* drawer = nullptr;
};

TEST_F(DebugGuiTest, LayoutRectsRunFromTheTopLeftAndStylesAreKept) {
  DebugGuiStyle title;
  title.fontSize = 20;
  title.bold = true;
  title.textColor = Color(0, 1, 0, 0.5f);
  DebugGuiStyle background = DebugGuiStyle::Box();
  background.background = Color(0, 0, 0, 0.75f);
  background.fixedWidth = 300;
  background.fixedHeight = 50;
  // Rows are 4 apart, and Space adds its own 10. The title ends at 32, so the button row starts at
  // 46. That row is 40 high, so the field starts at 90, and the labels after it at 124 and 178.
  drawer->draw = [&] {
    DebugGuiLayout::Label("Title", title);                              // 20 × 1.2 + 8 high
    DebugGuiLayout::Space(10);
    DebugGuiLayout::BeginHorizontal();
    DebugGuiLayout::Button("Hide");                                     // sized to its text
    DebugGuiLayout::Button("Close", DebugGuiStyle::Button(), {.width = 100, .height = 40});
    DebugGuiLayout::EndHorizontal();
    DebugGuiLayout::TextField("abc", DebugGuiStyle::TextField(), {.height = 30});
    DebugGuiLayout::Label("Fixed", background);
    DebugGuiLayout::Label("two\nlines");
    DebugGui::Box({5, 6, 70, 80}, "At a rect");
  };
  Frames(1);
  struct Case {
    DebugGui::Kind kind;
    const char* text;
    Rect rect;
  };
  // Four letters at font size 14 and 0.55 of that per letter, plus 8 of padding, make 38.8.
  const float hideWidth = 4 * 14 * 0.55f + 8;
  const Case cases[] = {
      {DebugGui::Kind::Label, "Title", {0, 0, 1000, 32}},
      {DebugGui::Kind::Button, "Hide", {0, 46, hideWidth, 14 * 1.2f + 8}},
      {DebugGui::Kind::Button, "Close", {hideWidth + 4, 46, 100, 40}},
      {DebugGui::Kind::TextField, "abc", {0, 90, 1000, 30}},
      {DebugGui::Kind::Label, "Fixed", {0, 124, 300, 50}},
      {DebugGui::Kind::Label, "two\nlines", {0, 178, 1000, 2 * 14 * 1.2f + 8}},
      {DebugGui::Kind::Box, "At a rect", {5, 6, 70, 80}},
  };
  for (const auto& c : cases) {
    const auto item = Drawn(c.kind, c.text);
    EXPECT_NEAR(item.rect.x, c.rect.x, 1e-3) << c.text;
    EXPECT_NEAR(item.rect.y, c.rect.y, 1e-3) << c.text;
    EXPECT_NEAR(item.rect.width, c.rect.width, 1e-3) << c.text;
    EXPECT_NEAR(item.rect.height, c.rect.height, 1e-3) << c.text;
  }
  EXPECT_EQ(Drawn(DebugGui::Kind::Label, "Title").style, title);
  EXPECT_EQ(Drawn(DebugGui::Kind::Label, "Fixed").style.background, Color(0, 0, 0, 0.75f));
  EXPECT_EQ(Drawn(DebugGui::Kind::Button, "Close").style.alignment, TextAnchor::MiddleCenter);
  // The screen point of a pass rect: y measured up from the bottom.
  EXPECT_EQ(DebugGui::ScreenPoint({5, 6, 70, 80}), Vector2(40, 2000 - 46));
}

TEST_F(DebugGuiTest, AButtonReportsOnceWhenTheFingerLiftsOverItAndNotWhenItLeaves) {
  int clicks = 0, pressedPasses = 0;
  drawer->draw = [&] {
    if (DebugGui::Button({100, 100, 200, 80}, "Reset")) ++clicks;
    DebugGui::Label({0, 0, 50, 20}, "frame");
  };
  Frames(1);
  // Read after the first frame, because the button's rect is known only once it has been drawn.
  const Vector2 on = PointOf(DebugGui::Kind::Button, "Reset");
  touch().Press(0, on);
  Frames(2);
  // A snapshot of the clicks while the finger is still down, checked once it has lifted.
  pressedPasses = clicks;
  touch().Release(0);
  Frames(2);
  EXPECT_EQ(pressedPasses, 0);  // nothing while held
  EXPECT_EQ(clicks, 1);

  touch().Press(0, on);
  // The button spans x from 100 to 300. The finger goes from its centre at 200 to 700, so it lifts
  // well outside.
  touch().Move(0, on + Vector2(500, 0));  // lifted away from it
  touch().Release(0);
  Frames(4);
  EXPECT_EQ(clicks, 1);

  // A scripted press by label, with no touch involved, counts as one click.
  DebugGui::PressButton("Reset");
  Frames(2);
  EXPECT_EQ(clicks, 2);
}

TEST_F(DebugGuiTest, ARepeatButtonReportsInEveryPassWhileHeld) {
  int passes = 0;
  drawer->draw = [&] {
    if (DebugGui::RepeatButton({100, 100, 80, 80}, "T+")) ++passes;
  };
  Frames(1);
  touch().Press(0, PointOf(DebugGui::Kind::RepeatButton, "T+"));
  Frames(5);  // the press's pass and four held ones
  EXPECT_EQ(passes, 5);
  touch().Release(0);
  Frames(3);
  EXPECT_EQ(passes, 5);

  // Held for three passes although five frames run, so the count goes from 5 to 8.
  DebugGui::HoldButton("T+", 3);
  Frames(5);
  EXPECT_EQ(passes, 8);
}

TEST_F(DebugGuiTest, APressFocusesATextFieldThatThenTakesTheTypedText) {
  std::string first = "ab", second;
  // A field returns its text after input, and the caller stores it for the next pass. Dropping the
  // return value would lose the typing.
  drawer->draw = [&] {
    first = DebugGuiLayout::TextField(first);
    second = DebugGuiLayout::TextField(second);
    DebugGuiLayout::Button("Elsewhere");
  };
  Frames(1);
  touch().Type("zz");  // nothing focused: no field takes it
  Frames(2);
  EXPECT_EQ(first, "ab");
  EXPECT_EQ(second, "");

  // The first item drawn is the first text field, so index 0 is the one to focus.
  touch().Tap(DebugGui::ScreenPoint(DebugGui::LastFrame()[0].rect));
  Frames(3);
  // The backspace is handled in sequence: "ab" becomes "abc", then "ab" again, then "abd42".
  touch().Type("c\bd42");
  Frames(2);
  EXPECT_EQ(first, "abd42");
  EXPECT_EQ(second, "");

  touch().Tap(PointOf(DebugGui::Kind::Button, "Elsewhere"));  // drops the focus
  Frames(3);
  touch().Type("x");
  Frames(2);
  EXPECT_EQ(first, "abd42");

  // Unlike the touch script's Type, which was ignored without a focus, this one falls back to a
  // field.
  DebugGui::TypeText("typed");  // no field focused: the first one drawn takes it
  Frames(1);
  EXPECT_EQ(first, "abd42typed");
}

TEST_F(DebugGuiTest, DraggingAScrollViewScrollsItsContentWithinItsLength) {
  Vector2 scroll{0.0f};
  int clicks = 0;
  drawer->draw = [&] {
    DebugGuiLayout::Label("Header", DebugGuiStyle::Label(), {.height = 100});
    // The position goes in and comes back changed, so it has to be stored between passes. The last
    // argument is the bar's width, which leaves 760 of the 800 for the rows.
    scroll = DebugGuiLayout::BeginScrollView(scroll, {.width = 800, .height = 500}, 40);
    for (int i = 0; i < 10; ++i) DebugGuiLayout::Label("row " + std::to_string(i), DebugGuiStyle::Label(), {.height = 96});
    if (DebugGuiLayout::Button("Bottom", DebugGuiStyle::Button(), {.height = 96})) ++clicks;
    DebugGuiLayout::EndScrollView();
  };
  Frames(2);
  // 11 controls of 96 with 4 between: 1096 high through a view of 500.
  const auto view = Drawn(DebugGui::Kind::ScrollView, "");
  // The header is 100 high and the gap 4, so the view starts at 104 and ends at 604.
  EXPECT_EQ(view.rect, (Rect{0, 104, 800, 500}));
  EXPECT_EQ(Drawn(DebugGui::Kind::Label, "row 0").rect, (Rect{0, 104, 760, 96}));
  EXPECT_EQ(Drawn(DebugGui::Kind::Label, "row 0").clip, view.rect);
  EXPECT_EQ(Drawn(DebugGui::Kind::ScrollBar, "").rect, (Rect{760, 104, 40, 500}));
  // The button's centre is 1152 down from the top. That is still on the 2000 high screen but below
  // the view's end, so only clipping can keep the tap from reaching it.
  const Vector2 bottom = PointOf(DebugGui::Kind::Button, "Bottom");
  touch().Tap(bottom);  // below the view: hidden, not hit
  Frames(3);
  EXPECT_EQ(clicks, 0);

  const Vector2 inView = DebugGui::ScreenPoint(view.rect);
  touch().Press(0, inView);
  // The press gets a frame of its own before the finger moves, so the drag starts inside the view.
  Frames(1);
  touch().MoveOver(0, inView + Vector2(0, 200), 0.1f);  // the content follows the finger up
  Frames(10);
  EXPECT_NEAR(scroll.y, 200, 1e-3);
  EXPECT_NEAR(Drawn(DebugGui::Kind::Label, "row 0").rect.y, 104 - 200, 1e-3);
  touch().MoveOver(0, inView + Vector2(0, 1500), 0.1f);
  Frames(10);
  // The limit is the content height less the view height, 596, though the finger went 1500 from
  // where it began.
  EXPECT_NEAR(scroll.y, 1096 - 500, 1e-3);  // no further than the content
  touch().Release(0);
  Frames(2);
  // Scrolled by 596, the button now runs from 508 to 604 and just fits in the view, so the same
  // kind of tap reaches it.
  touch().Tap(PointOf(DebugGui::Kind::Button, "Bottom"));
  Frames(3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(DebugGuiTest, AGroupLeftOpenOrClosedTwiceIsLoggedAndTheNextDrawerStartsAfresh) {
  ExpectErrors();
  // Makes two mistakes in one pass: it closes a horizontal group that was not open, and leaves a
  // scroll view open at the end.
  drawer->draw = [] {
    DebugGuiLayout::EndHorizontal();
    DebugGuiLayout::BeginScrollView({0, 0});
    DebugGuiLayout::Label("inside");
  };
  auto* second = GameObject::Create("Second")->AddComponent<Drawer>();
  second->draw = [] { DebugGuiLayout::Label("second"); };
  Frames(1);
  EXPECT_TRUE(log.ContainsError("DebugGui: EndHorizontal without its BeginHorizontal"));
  EXPECT_TRUE(log.ContainsError("DebugGui: a horizontal group or scroll view was begun and not ended"));
  // The label starts at the top and has no clip, so neither the layout position nor the open
  // scroll view carried over from the first drawer.
  EXPECT_EQ(Drawn(DebugGui::Kind::Label, "second").rect.y, 0);
  EXPECT_FALSE(Drawn(DebugGui::Kind::Label, "second").clip);
}

}  // namespace
