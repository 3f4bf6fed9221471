// The touch script's text steps: tapping the element that shows a text (after an anchor,
// scrolled into view first when its scroll view hides it), typing into the focused field,
// their text form, and texts that are not found.
#include <gtest/gtest.h>

#include "platform/engine/input/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/TextLabel.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

// Plays touch scripts against a canvas built for each test and judges them by what they cause:
// button clicks noted in the journal, the text left in input fields and the errors logged. A test
// places its buttons, labels and fields and runs a frame, then hands steps to the shared
// TouchScript, and Run advances the time in which they are played. Lookups through FindByText need
// no playing and are checked at once. Buttons journal their own names, so the joined journal shows
// which were tapped and in what order.
class TouchScriptTextStepsTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    canvas = MakeCanvas();
  }
  TouchScript& touch() { return TouchScript::Get(); }
  // A button at (x, y) with its label on a child, or on itself when inLabel is false.
  GameObject* MakeButton(Transform* parent, const std::string& name, const std::string& text, float x, float y, bool onChild = true) {
    auto* go = MakeImage(parent, name, x, y, 300, 100)->gameObject();
    // The name is captured by value because the listener runs after this call has returned, when
    // the reference parameter may no longer refer to anything.
    go->AddComponent<Button>()->onClick.AddListener([this, name] { journal.Add(name); });
    GameObject* holder = go;
    if (onChild) {
      // With the label on a child, the object that shows the text is not the one that takes the
      // click; a lookup still has to return the button, FirstCall and not FirstCallLabel.
      holder = GameObject::Create(name + "Label", go->transform());
      holder->AddComponent<RectTransform>()->Stretch();
    }
    holder->AddComponent<TextLabel>()->text = text;
    return go;
  }
  TextLabel* MakeLabel(const std::string& text, float y) {
    auto* go = GameObject::Create("Header", canvas->transform());
    auto* label = go->AddComponent<TextLabel>();
    label->text = text;
    auto* rt = label->rectTransform();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({600, y});
    return label;
  }
  void Run(double seconds = 0.5) { Advance(seconds); }

  GameObject* canvas = nullptr;
};

TEST_F(TouchScriptTextStepsTest, TapsTheFirstElementThatShowsTheTextAfterItsAnchor) {
  MakeLabel("Set Buffered Log Count <i><b>[METHOD]</b></i>", 1800);
  MakeButton(canvas->transform(), "FirstCall", "Call", 0, 1700);
  // The [METHOD] part is shown text, not a tag, so the anchor "Set Tracking Log Types" is found
  // although it is only a part of what this label shows.
  MakeLabel("Set Tracking Log Types <i><b>[METHOD]</b></i>", 1600);
  MakeButton(canvas->transform(), "SecondCall", "<b>Call</b>", 0, 1500);
  MakeButton(canvas->transform(), "Getter", "Call Getter", 0, 1300, false);
  GameObject* hidden = MakeButton(canvas->transform(), "HiddenFetch", "Fetch", 0, 1100);
  MakeButton(canvas->transform(), "Fetch", "Fetch", 0, 900);
  hidden->SetActive(false);
  MakeLabel("Plain", 700);  // a label with no click handler anywhere
  Frames(1);

  EXPECT_EQ(TouchScript::FindByText("Call")->name, "FirstCall");
  EXPECT_EQ(TouchScript::FindByText("Call", "Set Tracking Log Types")->name, "SecondCall") << "tags removed; after the anchor";
  EXPECT_EQ(TouchScript::FindByText("Call Getter")->name, "Getter") << "the element's own label; the whole text";
  EXPECT_EQ(TouchScript::FindByText("Fetch")->name, "Fetch") << "inactive elements are passed over";
  EXPECT_EQ(TouchScript::FindByText("Plain"), nullptr);
  EXPECT_EQ(TouchScript::FindByText("Call", "No Such Header"), nullptr);

  ExpectErrors();
  touch().TapText("Call", "Set Tracking Log Types");
  // The missing text stands between two good ones, so Getter in the journal shows that the script
  // goes on after the error.
  touch().TapText("Nothing here");
  touch().TapText("Call Getter");
  Run();
  EXPECT_EQ(journal.Joined(), "SecondCall, Getter") << "a text not found is skipped";
  EXPECT_TRUE(log.ContainsError("Touch script: no element shows \"Nothing here\""));
  EXPECT_TRUE(touch().Idle());

  canvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(TouchScript::FindByText("Call Getter"), nullptr) << "a disabled canvas takes no touches";
}

TEST_F(TouchScriptTextStepsTest, AnElementItsScrollViewHidesIsScrolledIntoViewByDragsFirst) {
  // A masked view 300 x 400 at (100, 100); thirty rows of 100 in its content, row 0 at the top.
  auto* view = MakeImage(canvas->transform(), "View", 100, 100, 300, 400)->gameObject();
  view->AddComponent<RectMask>();
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->horizontal = false;
  auto* content = GameObject::Create("Content", view->transform())->AddComponent<RectTransform>();
  // Anchored along the view's top edge with the pivot at its own top, the content has y 0 when
  // scrolled to the top, and y grows as lower rows come into view.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 3000});
  content->gameObject()->AddComponent<Image>()->color = Color::Clear();
  scroll->content = content;
  // Row 20 has its lower edge at 2900 - 2000 = 900 of 3000, so its top lies 2000 below the
  // content's top, far beyond the 400 the view shows.
  for (int i = 0; i < 30; ++i) MakeButton(content->transform(), "Row" + std::to_string(i), "Row " + std::to_string(i), 0, 2900 - 100.0f * i);
  Frames(1);
  ASSERT_FALSE(TouchScript::ScreenPointOf(GameObject::Find("Row20")).has_value()) << "hidden by the mask";

  touch().TapText("Row 20");
  Run(3);
  EXPECT_EQ(journal.Joined(), "Row20") << "the drags click nothing; the row is tapped once in view";
  Rect row = GameObject::Find("Row20")->GetComponent<RectTransform>()->ScreenRect();
  EXPECT_TRUE((Rect{100, 100, 300, 400}).Contains(row.center()));
  EXPECT_TRUE(touch().Idle());

  // Back up to a row the content's edge keeps off the centre: it still comes into view.
  touch().TapText("Row 0");
  Run(3);
  EXPECT_EQ(journal.Joined(), "Row20, Row0");
  // Row 0's centre is 50 below the content's top and the view's centre is 200 below the view's
  // top, so centring the row would need y -150; the content stops at 0.
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f) << "clamped at the top";
}

TEST_F(TouchScriptTextStepsTest, TypingGoesToTheFocusedFieldElseToTheFramesTypedText) {
  auto* field = MakeImage(canvas->transform(), "Field", 0, 0, 400, 100)->gameObject()->AddComponent<InputField>();
  field->characterValidation = InputField::CharacterValidation::Integer;
  std::vector<std::string> typed;
  struct Reader : Behaviour {
    std::vector<std::string>* typed = nullptr;
    void Update() override {
      if (!Input::inputString().empty()) typed->push_back(Input::inputString());
    }
  };
  // The reader keeps a bare pointer to the local vector, which has to outlive every frame that
  // runs the reader.
  GameObject::Create("Reader")->AddComponent<Reader>()->typed = &typed;
  Frames(1);

  touch().Type("lost?");  // nothing focused: the frame's typed text
  touch().Tap(field->gameObject());
  touch().Type("12a3");
  Run();
  EXPECT_EQ(field->text(), "123") << "typed as a keyboard would, through the field's check";
  // Text sent to a focused field, even the refused letter, does not show up in the frame's typed
  // text.
  EXPECT_EQ(typed, (std::vector<std::string>{"lost?"}));

  field->DeactivateInputField();
  auto* other = MakeImage(canvas->transform(), "Other", 500, 0, 400, 100)->gameObject()->AddComponent<InputField>();
  other->ActivateInputField();
  EventSystem::SetSelectedGameObject(other->gameObject());
  touch().Type("x");
  Run();
  EXPECT_EQ(other->text(), "x");
  EXPECT_EQ(field->text(), "123");
}

TEST_F(TouchScriptTextStepsTest, TheTextFormReadsQuotedTextsAnchorsAndFingers) {
  ExpectErrors();
  MakeButton(canvas->transform(), "Early", "Go", 0, 700);  // before the anchor
  MakeLabel("Header #1", 1800);
  MakeButton(canvas->transform(), "Quoted", "Say \"hi\" #2", 0, 1700);
  MakeButton(canvas->transform(), "Anchored", "Go", 0, 1500);
  auto* field = MakeImage(canvas->transform(), "Field", 500, 0, 400, 100)->gameObject()->AddComponent<InputField>();
  Frames(1);
  bool ok = touch().Load(
      "0.1 taptext \"Say \\\"hi\\\" #2\"   # a comment after a quoted #\n"
      "0.2 taptext \"Go\" after \"Header #1\" 2\n"
      "0.3 taptext \"Missing\"\n"
      "0.4 tapobject Field\n"
      "0.5 type \"a\\\\b\"\n"
      "0.6 taptext Go\n"
      "0.7 taptext \"Go\" after \n"
      "0.8 type \"open\n");
  EXPECT_FALSE(ok);
  for (int line : {6, 7, 8}) EXPECT_TRUE(log.ContainsError("Touch script line " + std::to_string(line))) << line;
  Run(1.5);
  EXPECT_EQ(journal.Joined(), "Quoted, Anchored");
  EXPECT_TRUE(log.ContainsError("Touch script: no element shows \"Missing\""));
  EXPECT_EQ(field->text(), "a\\b");
  EXPECT_TRUE(touch().Idle());
}

}  // namespace
