// UI widgets: rects through the parents, buttons, toggles, text fields, scroll views,
// layout groups, and the debug drawing pass.
#include <gtest/gtest.h>

#include "platform/engine/DebugGui.h"
#include "platform/engine/Screen.h"
#include "platform/engine/input/EventSystem.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/TextLabel.h"
#include "platform/engine/ui/Toggle.h"
#include "platform/engine/tween/Tween.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

// Each test gets a fresh canvas to hang its elements under. The expected rects are x, y, width and
// height in screen pixels with y pointing up, on a screen that starts at 1080 x 1920.
class UiWidgetsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    canvas = MakeCanvas();
  }
  // The element keeps its default anchors and pivot, which centre it in its parent. Without a
  // parent it lies on no canvas.
  RectTransform* Element(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
  }
  GameObject* canvas = nullptr;
};

// The expected rects follow by hand from the values set here, with each parent's scale applied to
// its children.
TEST_F(UiWidgetsTest, ScreenRectFollowsAnchorsPivotSizeAndScaleThroughTheParents) {
  RectTransform* panel = Element("Panel", canvas->transform());  // centred 400 x 200, scaled 2
  panel->SetSizeDelta({400, 200});
  panel->transform()->SetLocalScale({2, 2, 1});
  // 400 x 200 at scale 2 is 800 x 400 around the screen's centre (540, 960), so the corner is at
  // 540 - 400 and 960 - 200.
  EXPECT_EQ(panel->ScreenRect(), (Rect{140, 760, 800, 400}));

  RectTransform* top = Element("TopStrip", panel->transform());  // stretched along the top
  top->SetAnchors({0, 1}, {1, 1});
  top->SetPivot({0.5f, 1});
  // On a stretched axis the size is added to the parent's: 400 - 20 = 380 wide, or 760 pixels at
  // scale 2. The strip's top is 10 units, or 20 pixels, below the panel's top at 1160, and it is
  // 100 pixels high, which puts its lower edge at 1040.
  top->SetSizeDelta({-20, 50});
  top->SetAnchoredPosition({0, -10});
  EXPECT_EQ(top->ScreenRect(), (Rect{160, 1040, 760, 100}));
  // The local rect leaves the scale out, hence 380 here and 760 above.
  EXPECT_EQ(top->rect().width, 380.0f);

  RectTransform* fill = Element("Fill", canvas->transform());
  fill->SetAnchors({0, 0}, {1, 1});
  fill->SetOffsetMin({10, 20});
  // The offsets are measured from the anchored corners, and the negative maximum pulls the upper
  // right corner inwards. The width is 1080 - 10 - 30 = 1040 and the height 1920 - 20 - 40 = 1860.
  fill->SetOffsetMax({-30, -40});
  EXPECT_EQ(fill->ScreenRect(), (Rect{10, 20, 1040, 1860}));
  EXPECT_EQ(fill->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(fill->offsetMax(), Vector2(-30, -40));

  // The new size shows without a frame in between. The margins stay and the rect shrinks: 720 - 40
  // = 680 and 1280 - 60 = 1220.
  Screen::SetSize(720, 1280);
  EXPECT_EQ(fill->ScreenRect(), (Rect{10, 20, 680, 1220}));
  EXPECT_FALSE(Element("Loose", nullptr)->IsOnCanvas());
}

// A blocked button must refuse both ways of clicking, the scripted tap on the screen and the
// direct Click call.
TEST_F(UiWidgetsTest, ButtonClicksOnlyWhileInteractable) {
  auto* image = MakeImage(canvas->transform(), "Button", 0, 0, 200, 200);
  auto* button = image->gameObject()->AddComponent<Button>();
  int clicks = 0;
  auto id = button->onClick.AddListener([&] { ++clicks; });
  Frames(1);
  TouchScript::Get().Tap({100, 100});
  Frames(2);
  EXPECT_EQ(clicks, 1);

  // Each row blocks the button in one way and then lifts the block again, so the rows do not add
  // up. The canvas group sits on the root, not on the button, so that row also shows that a group
  // acts on everything below it.
  struct Case {
    const char* name;
    void (*apply)(Button*);
    void (*undo)(Button*);
  };
  const Case cases[] = {
      {"not interactable", [](Button* b) { b->interactable = false; }, [](Button* b) { b->interactable = true; }},
      {"component disabled", [](Button* b) { b->SetEnabled(false); }, [](Button* b) { b->SetEnabled(true); }},
      {"canvas group not interactable",
       [](Button* b) { b->transform()->root()->gameObject()->GetOrAddComponent<CanvasGroup>()->interactable = false; },
       [](Button* b) { b->transform()->root()->gameObject()->GetComponent<CanvasGroup>()->interactable = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.apply(button);
    button->Click();
    TouchScript::Get().Tap({100, 100});
    Frames(2);
    EXPECT_EQ(clicks, 1);
    c.undo(button);
  }
  // All blocks have been lifted, so this click counts. It also proves that each undo worked,
  // without which the zero clicks above would say little about the later rows.
  button->Click();
  EXPECT_EQ(clicks, 2);
  button->onClick.RemoveListener(id);
  button->Click();
  EXPECT_EQ(clicks, 2);
}

// The tap turns the toggle on and gives the first notice. Setting it on again changes nothing, and
// the silent call turns it off without a notice. The last click therefore turns it on once more,
// which makes two notices, both true.
TEST_F(UiWidgetsTest, ToggleFlipsOnClick) {
  auto* image = MakeImage(canvas->transform(), "Toggle", 0, 0, 100, 100);
  auto* toggle = image->gameObject()->AddComponent<Toggle>();
  std::vector<bool> changes;
  toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
  Frames(1);
  TouchScript::Get().Tap({50, 50});
  Frames(2);
  toggle->SetIsOn(true);  // no change, no notice
  toggle->SetIsOnWithoutNotify(false);
  toggle->Click();
  EXPECT_EQ(changes, (std::vector<bool>{true, true}));
}

// Text goes in at the caret and only while the field has the focus, which the tap gives it.
TEST_F(UiWidgetsTest, InputFieldFocusTypingCaretLimitAndSubmit) {
  auto* image = MakeImage(canvas->transform(), "Name", 0, 0, 400, 100);
  auto* field = image->gameObject()->AddComponent<InputField>();
  field->characterLimit = 6;
  std::vector<std::string> submitted, ended;
  field->onSubmit.AddListener([&](const std::string& t) { submitted.push_back(t); });
  field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
  field->TypeText("ignored");  // not focused
  EXPECT_EQ(field->text(), "");
  Frames(1);
  TouchScript::Get().Tap({50, 50});
  Frames(2);
  ASSERT_TRUE(field->isFocused());
  field->TypeText("abd");
  // The caret stands between b and d, so the c lands there and the caret moves on to 3.
  field->SetCaretPosition(2);
  field->TypeText("c");
  EXPECT_EQ(field->text(), "abcd");
  EXPECT_EQ(field->caretPosition(), 3);
  // 4 + 3 = 7 exceeds the limit of 6. The whole piece is turned down instead of being cut to the
  // two letters that would fit.
  field->TypeText("xyz");  // over the limit: refused
  EXPECT_EQ(field->text(), "abcd");
  field->SetCaretPosition(4);
  field->TypeText("\xC3\xA9");  // a two-byte letter fits exactly
  // One Backspace has to take out both bytes of the letter; removing a single byte would leave
  // broken UTF-8 behind.
  field->Backspace();
  EXPECT_EQ(field->text(), "abcd");
  // Submitting also gives up the focus, so the end of editing is reported along with it, once
  // each.
  field->Submit();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(submitted, (std::vector<std::string>{"abcd"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"abcd"}));
}

// A selection is the stretch between anchor and caret. Anchor 0 with the caret at 3 selects all of
// "old", while both at 3 select nothing.
TEST_F(UiWidgetsTest, InputFieldFocusSelectsAllUnlessSwitchedOffAndSelectMakesItTheSelection) {
  struct Case {
    bool selectAll;
    const char* typed;  // after focusing on "old"
    const char* text;
    int anchor;  // right after the focus
  };
  // With everything selected, typing replaces "old" by "new". With the caret at the end it appends
  // and gives "oldnew".
  const Case cases[] = {{true, "new", "new", 0}, {false, "new", "oldnew", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selectAll ? "select all" : "caret at the end");
    auto* field = MakeImage(canvas->transform(), "Field", 0, 0, 400, 100)->gameObject()->AddComponent<InputField>();
    field->onFocusSelectAll = c.selectAll;
    field->SetText("old");
    field->ActivateInputField();
    EXPECT_EQ(field->caretPosition(), 3);
    EXPECT_EQ(field->selectionAnchorPosition(), c.anchor);
    field->TypeText(c.typed);
    EXPECT_EQ(field->text(), c.text);
    EXPECT_EQ(field->caretPosition(), static_cast<int>(field->text().size()));
    EXPECT_EQ(field->selectionAnchorPosition(), field->caretPosition()) << "typing ends the selection";
    // The fields of the rows share one place on the canvas, so each is removed before the next one
    // is made.
    DestroyImmediate(field->gameObject());
  }

  auto* field = MakeImage(canvas->transform(), "Field", 0, 0, 400, 100)->gameObject()->AddComponent<InputField>();
  EXPECT_TRUE(field->onFocusSelectAll) << "on by default";
  EXPECT_FALSE(field->shouldHideMobileInput);
  field->SetText("abc");
  field->ActivateInputField();
  field->Backspace();
  EXPECT_EQ(field->text(), "") << "a selected text is erased whole";
  // Replacing the selection frees three places, but the four letters typed below need one more
  // than the limit allows.
  field->characterLimit = 3;
  field->SetText("abc");
  // Activating the field again selects the new text as a whole, which the anchor check further
  // down relies on.
  field->ActivateInputField();
  field->TypeText("wxyz");
  EXPECT_EQ(field->text(), "abc") << "no room even in place of the selection: refused";
  EXPECT_EQ(field->selectionAnchorPosition(), 0) << "and the selection stays";
  field->shouldHideMobileInput = true;  // a state switch for the phone's input line
  field->Select();
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), field->gameObject());
}

// The content is 1500 high in a view of 500, so it can travel 1000. It hangs from the top left
// corner, and moving it up by a positive y brings its lower parts into view.
TEST_F(UiWidgetsTest, ScrollRectDragsItsContentWithinTheViewport) {
  auto* view = MakeImage(canvas->transform(), "View", 0, 0, 500, 500);
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  RectTransform* content = Element("Content", view->transform());
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  content->SetSizeDelta({500, 1500});
  scroll->content = content;
  scroll->horizontal = false;
  Frames(1);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-5f);  // the top shows
  // The second argument is the distance, not the end point. The 300 sideways are dropped because
  // horizontal scrolling is off, and the 400 upwards leave a normalized position of 1 - 400 / 1000
  // = 0.6.
  TouchScript::Get().Drag({250, 250}, {300, 400}, 0.2f);
  Advance(0.4);
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 400));
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.6f, 1e-5f);
  // From 400, another 2000 would reach 2400, so the limit of 1000 takes effect.
  TouchScript::Get().Drag({250, 250}, {0, 2000}, 0.2f);
  Advance(0.4);
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 1000));  // clamped at the bottom edge
  scroll->SetVerticalNormalizedPosition(1.0f);
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));
}

// Layout runs on three occasions here: a forced rebuild of one group, the end of a frame, and a
// forced update of the canvases.
TEST_F(UiWidgetsTest, LayoutGroupsPlaceActiveChildrenAtTheEndOfTheFrameOrOnRequest) {
  RectTransform* column = Element("Column", canvas->transform());
  column->SetSizeDelta({300, 600});
  auto* vertical = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  // The third value is the padding at the top, which is why the first item starts 20 below the
  // column's upper edge.
  vertical->padding = {10, 10, 20, 0};
  vertical->spacing = 5;
  std::vector<RectTransform*> items;
  for (int i = 0; i < 3; ++i) {
    RectTransform* item = Element("Item", column->transform());
    item->SetSizeDelta({100, 50});
    items.push_back(item);
  }
  // An inactive child takes up no room and no spacing, so the third item moves up to directly
  // below the first.
  items[1]->gameObject()->SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  // Rects start at the lower edge. The first item lies at 600 - 20 - 50 = 530 above the column's
  // bottom, and the next at 530 - 5 - 50 = 475.
  Rect c = column->ScreenRect();
  EXPECT_EQ(items[0]->ScreenRect(), (Rect{c.x + 10, c.y + 600 - 20 - 50, 100, 50}));
  EXPECT_EQ(items[2]->ScreenRect(), (Rect{c.x + 10, c.y + 600 - 20 - 50 - 5 - 50, 100, 50}));

  items[1]->gameObject()->SetActive(true);
  Frames(1);  // laid out at the end of the frame
  EXPECT_EQ(items[2]->ScreenRect().y, c.y + 600 - 20 - 3 * 50 - 2 * 5);

  RectTransform* row = Element("Row", canvas->transform());
  row->SetSizeDelta({600, 100});
  auto* horizontal = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  horizontal->spacing = 10;
  // Two cells and one gap are 210 wide, so (600 - 210) / 2 = 195 stays free on the left.
  // Vertically it is (100 - 40) / 2 = 30.
  horizontal->childAlignment = TextAnchor::MiddleCenter;
  for (int i = 0; i < 2; ++i) Element("Cell", row->transform())->SetSizeDelta({100, 40});
  Canvas::ForceUpdateCanvases();
  Rect r = row->ScreenRect();
  EXPECT_EQ(row->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()->ScreenRect(),
            (Rect{r.x + 195, r.y + 30, 100, 40}));

  RectTransform* grid = Element("Grid", canvas->transform());
  grid->SetSizeDelta({250, 400});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  // Two cells with their gap need 210 of the 250 available, while three would need 320. The fifth
  // tile therefore opens the third row, 400 - 3 * 100 - 2 * 10 = 80 above the bottom.
  g->cellSize = {100, 100};
  g->spacing = {10, 10};
  for (int i = 0; i < 5; ++i) Element("Tile", grid->transform());
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  Rect gr = grid->ScreenRect();
  auto tile = [&](int i) { return grid->transform()->GetChild(i)->gameObject()->GetComponent<RectTransform>()->ScreenRect(); };
  EXPECT_EQ(tile(1), (Rect{gr.x + 110, gr.y + 300, 100, 100}));  // two columns fit
  EXPECT_EQ(tile(4), (Rect{gr.x, gr.y + 400 - 300 - 20, 100, 100}));
}

// The same tween calls find the right target on each object: a label, a 3D label outside the
// canvas and a canvas group. The final values are compared exactly because the last update writes
// the target itself.
TEST_F(UiWidgetsTest, LabelsAndGraphicsTakeColourAndAlphaTweens) {
  auto* label = GameObject::Create("Score", canvas->transform())->AddComponent<TextLabel>();
  label->text = "0";
  auto* sign = GameObject::Create("Sign")->AddComponent<TextLabel3D>();
  auto* group = GameObject::Create("Group", canvas->transform())->AddComponent<CanvasGroup>();
  Tween::Alpha(label->gameObject(), 0.0f, 0.2f);
  Tween::ColorTo(sign->gameObject(), Color::Red(), 0.2f);
  Tween::Alpha(group->gameObject(), 0.5f, 0.2f);
  Advance(0.3);
  EXPECT_EQ(label->alpha(), 0.0f);
  EXPECT_EQ(sign->color, Color::Red());
  EXPECT_EQ(group->alpha, 0.5f);
}

class StatsScreen : public DebugGuiDrawer {
 public:
  int presses = 0;
  // Everything is drawn anew in each pass, and the button reports its press as the return value of
  // the call that draws it.
  void OnGui() override {
    DebugGui::Box({0, 0, 300, 200}, "Stats");
    DebugGui::Label({10, 10, 200, 30}, "FPS 60");
    if (DebugGui::Button({10, 50, 200, 30}, "Reset")) ++presses;
  }
};

// The three calls in OnGui give three records in drawing order, so the button is at index 2.
TEST_F(UiWidgetsTest, DebugPassRecordsWhatWasDrawnAndTakesScriptedPresses) {
  auto* screen = GameObject::Create("Debug")->AddComponent<StatsScreen>();
  Frames(1);
  ASSERT_EQ(DebugGui::LastFrame().size(), 3u);
  EXPECT_EQ(DebugGui::LastFrame()[2].kind, DebugGui::Kind::Button);
  EXPECT_TRUE(DebugGui::Drew("FPS 60"));
  DebugGui::PressButton("Reset");
  // Two passes run after a single scripted press and the count is 1, so one pass uses the press
  // up.
  Frames(2);
  EXPECT_EQ(screen->presses, 1);
  // An inactive drawer is skipped, and the record of the last frame becomes empty instead of
  // keeping the old drawing.
  screen->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_TRUE(DebugGui::LastFrame().empty());
}

}  // namespace
