// The event system's selection, clicks simulated on an object, and the text typed on a
// physical keyboard in a frame.
#include <gtest/gtest.h>

#include "platform/engine/input/EventSystem.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/InputField.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

class SelectionAndTypedText : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // The canvas is made of engine objects, so the base SetUp has to run first.
    canvas = MakeCanvas();
  }
  GameObject* canvas = nullptr;
};

TEST_F(SelectionAndTypedText, TheSelectionIsSetReadAndClearedAndEndsWithItsObject) {
  auto* a = MakeImage(canvas->transform(), "A", 0, 0, 100, 100)->gameObject();
  auto* b = MakeImage(canvas->transform(), "B", 200, 0, 100, 100)->gameObject();
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
  EventSystem::SetSelectedGameObject(a);
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), a);
  // Selecting through the button goes to the same single selection, so it replaces A without A
  // being cleared first.
  b->AddComponent<Button>()->Select();
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), b) << "one selection at a time";
  EventSystem::SetSelectedGameObject(nullptr);
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
  EventSystem::SetSelectedGameObject(a);
  // A is the selected object at this moment; the selection must then read as null instead of
  // pointing at a destroyed object.
  DestroyImmediate(a);
  EXPECT_EQ(EventSystem::currentSelectedGameObject(), nullptr);
}

TEST_F(SelectionAndTypedText, ASimulatedClickReachesTheHandlersATapWouldReach) {
  // The recorder sits on the parent; the child has no handler of its own, as with a tap.
  auto* parent = MakeImage(canvas->transform(), "Parent", 0, 0, 400, 400);
  auto* recorder = parent->gameObject()->AddComponent<PointerRecorder>();
  recorder->journal = &journal;
  auto* child = MakeImage(parent->transform(), "Child", 10, 10, 50, 50)->gameObject();
  auto* lonely = MakeImage(canvas->transform(), "Lonely", 600, 0, 50, 50)->gameObject();
  Frames(1);

  // The click starts at the child, finds no handler there and climbs to the parent. The 3 is the
  // finger number the handler receives.
  EXPECT_TRUE(EventSystem::SimulateClick(child, 3));
  EXPECT_EQ(journal.Joined(), "Parent:click") << "only the click: no press, release or hover";
  EXPECT_EQ(recorder->fingers, (std::vector<int>{3}));
  EXPECT_FALSE(EventSystem::SimulateClick(lonely)) << "no handler up the hierarchy";
  EXPECT_FALSE(EventSystem::SimulateClick(nullptr));

  recorder->SetEnabled(false);
  journal.Clear();
  // The disabled recorder was the one handler on the way up, so nothing takes the click and the
  // result is false.
  EXPECT_FALSE(EventSystem::SimulateClick(child)) << "a disabled handler hears nothing";
  EXPECT_TRUE(journal.entries().empty());
}

TEST_F(SelectionAndTypedText, ASimulatedClickFocusesAFieldAsATapDoes) {
  auto* image = MakeImage(canvas->transform(), "Field", 0, 0, 400, 100);
  auto* field = image->gameObject()->AddComponent<InputField>();
  Frames(1);
  EXPECT_TRUE(EventSystem::SimulateClick(field->gameObject()));
  EXPECT_TRUE(field->isFocused());
  // Takes the focus away first; otherwise the last check could not tell an ignored click from one
  // that set the focus.
  field->DeactivateInputField();
  image->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  EventSystem::SimulateClick(field->gameObject());
  EXPECT_FALSE(field->isFocused()) << "the click arrives; a field that is not interactable ignores it";
}

TEST_F(SelectionAndTypedText, TypedTextIsTheFramesTextFromTheNextInputStep) {
  std::vector<std::string> seen;
  // Notes the text once per Update, so the list has one entry for each frame, empty ones included.
  struct Reader : Behaviour {
    std::vector<std::string>* seen = nullptr;
    void Update() override { seen->push_back(Input::inputString()); }
  };
  // The pointer is set before the first frame, so Update does not meet it as null.
  GameObject::Create("Reader")->AddComponent<Reader>()->seen = &seen;
  Frames(1);
  // Two pieces fed between frames are joined in order and read together as "hi".
  Input::FeedText("h");
  Input::FeedText("i");
  EXPECT_EQ(Input::inputString(), "") << "read at the next input step";
  Frames(1);
  Input::FeedText("\xC3\xA9");
  // The first frame reads the character and the second reads nothing, which shows that text does
  // not linger. With the two earlier frames that makes four entries.
  Frames(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"", "hi", "\xC3\xA9", ""}));
}

}  // namespace
