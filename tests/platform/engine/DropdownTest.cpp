// The drop-down list: options, value, caption and value-changed; the opened list built under
// a given canvas at a given order, with the given object names; tapping an entry chooses it
// and closes the list.
#include <gtest/gtest.h>

#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/TextLabel.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

// Each test starts from one scaled canvas with a dropdown above a large button. Tests tap through
// the touch simulation and read the results from the dropdown's state and from the journal, where
// both the value listener and the covered button write, so a tap that reaches the wrong object
// shows up there.
class DropdownTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // A scaled overlay canvas (units are not pixels) holding a button that the list covers.
    overlay = MakeCanvas("Overlay", 32766);
    auto* scaler = overlay->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {2436, 1125};
    scaler->matchWidthOrHeight = 0.5f;
    // This button spans y 100 to 1100. The dropdown's bottom edge is at 1200 and each entry is 96
    // high, so the third entry covers 912 to 1008 and lies wholly over the button, which is why
    // the first test taps that one.
    auto* under = MakeImage(overlay->transform(), "Under", 100, 100, 600, 1000)->gameObject();
    under->AddComponent<Button>()->onClick.AddListener([this] { journal.Add("under clicked"); });

    auto* image = MakeImage(overlay->transform(), "Levels", 100, 1200, 400, 96);
    dropdown = image->gameObject()->AddComponent<Dropdown>();
    auto* caption = GameObject::Create("Caption", image->transform())->AddComponent<TextLabel>();
    caption->rectTransform()->Stretch();
    // The caption fills the whole dropdown, so it is kept out of hit testing and a tap lands on
    // the dropdown's own image.
    caption->raycastTarget = false;
    dropdown->captionText = caption;
    dropdown->listCanvas = overlay->GetComponent<Canvas>();
    // One above the canvas order of 32766, so the opened list is drawn and hit before everything
    // on the canvas it hangs under.
    dropdown->listSortingOrder = 32767;
    dropdown->look.listName = "~commandPanelDropdownSRect";
    dropdown->look.contentName = "~commandPanelDropdownContent";
    dropdown->look.itemName = "~commandPanelDropdownItem";
    dropdown->look.itemBackgroundName = "~commandPanelDropdownItemBG";
    dropdown->look.itemSelectedBackgroundName = "~commandPanelDropdownItemBGSelected";
    dropdown->look.itemTextColor = Color(0, 0, 1, 1);
    dropdown->AddOptions({"Verbose", "Debug", "Info"});
    // Attached after the options are added, so the journal holds just the changes a test makes.
    dropdown->onValueChanged.AddListener([this](int v) { journal.Add("value " + std::to_string(v)); });
    Frames(1);
  }
  // A failed assertion here leaves only this helper, and the calling test runs on. The extra
  // frames let the touch play out and the click take effect before the caller checks anything.
  void Tap(GameObject* object) {
    ASSERT_TRUE(TouchScript::Get().Tap(object));
    Frames(3);
  }
  // Needs a list that has been built: list() is null until the first opening. The index is the
  // entry's place among the content's children, which includes entries hidden because the options
  // have shrunk.
  GameObject* Entry(int i) const { return dropdown->list()->transform()->Find("~commandPanelDropdownContent")->children()[static_cast<std::size_t>(i)]->gameObject(); }
  bool SelectedShown(int i) const { return Entry(i)->transform()->Find("~commandPanelDropdownItemBGSelected")->gameObject()->activeSelf(); }
  std::string Caption() const { return dropdown->captionText->text; }

  GameObject* overlay = nullptr;
  Dropdown* dropdown = nullptr;
};

TEST_F(DropdownTest, TheListOpensUnderTheGivenCanvasAboveItAndATappedEntryIsChosen) {
  EXPECT_EQ(Caption(), "Verbose");
  EXPECT_EQ(dropdown->list(), nullptr) << "built the first time it opens";
  Tap(dropdown->gameObject());
  GameObject* list = dropdown->list();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(dropdown->IsExpanded());
  EXPECT_EQ(list->name, "~commandPanelDropdownSRect");
  EXPECT_EQ(list->transform()->parent(), overlay->transform());
  EXPECT_EQ(list->GetComponent<Canvas>()->sortingOrder, 32767);

  // Just below the dropdown, as wide as it, one dropdown height per entry.
  Rect d = dropdown->GetComponent<RectTransform>()->ScreenRect();
  // Both rectangles are in screen space, so the canvas scale affects them alike and the checks
  // hold at any resolution. Y grows upward: the list's top edge, l.y + l.height, has to meet the
  // dropdown's bottom edge, d.y.
  Rect l = list->GetComponent<RectTransform>()->ScreenRect();
  EXPECT_NEAR(l.x, d.x, 1e-3f);
  EXPECT_NEAR(l.y + l.height, d.y, 1e-3f);
  EXPECT_NEAR(l.width, d.width, 1e-3f);
  EXPECT_NEAR(l.height, 3 * d.height, 1e-3f);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Entry(i)->name, "~commandPanelDropdownItem");
    EXPECT_EQ(Entry(i)->transform()->Find("~commandPanelDropdownItemBG")->gameObject()->GetComponent<Image>()->color, Color::White());
    auto* text = Entry(i)->GetComponentInChildren<TextLabel>();
    EXPECT_EQ(text->text, (std::vector<std::string>{"Verbose", "Debug", "Info"})[static_cast<std::size_t>(i)]);
    EXPECT_EQ(text->color, Color(0, 0, 1, 1));
    EXPECT_EQ(SelectedShown(i), i == 0) << "the selected background on the chosen entry only";
    // Entry 0 starts one dropdown height below d.y, and entry 2 three heights below, which is also
    // the list's bottom edge.
    EXPECT_NEAR(Entry(i)->GetComponent<RectTransform>()->ScreenRect().y, d.y - static_cast<float>(i + 1) * d.height, 1e-3f);
  }

  // The entry lies over the button of the same canvas: the list takes the tap.
  ASSERT_TRUE(Entry(2)->GetComponent<RectTransform>()->ScreenRect().Contains(TouchScript::ScreenPointOf(Entry(2)).value()));
  Tap(Entry(2));
  // The whole journal is compared, so a click that also reached the covered button would fail
  // here.
  EXPECT_EQ(journal.Joined(), "value 2");
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(Caption(), "Info");
  EXPECT_FALSE(dropdown->IsExpanded()) << "closed by the choice";

  Tap(dropdown->gameObject());
  EXPECT_EQ(dropdown->list(), list) << "the list is built once";
  EXPECT_TRUE(SelectedShown(2));
  EXPECT_FALSE(SelectedShown(0));
  Tap(dropdown->gameObject());
  EXPECT_FALSE(dropdown->IsExpanded()) << "a second click closes it";
  EXPECT_EQ(journal.Count("under clicked"), 0u);
}

TEST_F(DropdownTest, ValuesAreClampedHeardOnChangeOnlyAndOptionsFollowWhenReopened) {
  // Three options allow values 0 to 2, so 7 becomes 2 and is reported as that.
  dropdown->SetValue(7);
  EXPECT_EQ(dropdown->value(), 2);
  EXPECT_EQ(Caption(), "Info");
  dropdown->SetValue(2);
  // Clamped to 0, which differs from the current 2 and is therefore reported. The silent call that
  // follows moves the value to 1 and still updates the caption.
  dropdown->SetValue(-3);
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(Caption(), "Debug");
  EXPECT_EQ(journal.Joined(), "value 2, value 0") << "no call for the same value or without notify";

  Tap(dropdown->gameObject());
  Tap(Entry(1));
  EXPECT_EQ(journal.Count("value 1"), 0u) << "choosing the chosen entry closes without a change";
  EXPECT_FALSE(dropdown->IsExpanded());

  dropdown->ClearOptions();
  EXPECT_EQ(Caption(), "");
  // The value was 1 before the options were cleared. The caption reading "A" below, not "B", shows
  // that the choice went back to the first entry.
  dropdown->AddOptions({"A", "B"});
  Tap(dropdown->gameObject());
  EXPECT_TRUE(Entry(1)->activeSelf());
  // The list was built for three options and is reused for two, so its third entry still exists
  // and can be looked up, but is inactive.
  EXPECT_FALSE(Entry(2)->activeSelf()) << "an entry beyond the options is hidden";
  EXPECT_EQ(Caption(), "A");

  GameObject* list = dropdown->list();
  // The list is a child of the canvas, not of the dropdown, so destroying the dropdown's hierarchy
  // would not take it along. The Ref turns false once its object is destroyed, which the raw
  // pointer cannot show.
  Ref<GameObject> listRef = list;
  DestroyImmediate(dropdown->gameObject());
  Frames(1);
  EXPECT_FALSE(listRef) << "the list goes with its dropdown";
}

}  // namespace
