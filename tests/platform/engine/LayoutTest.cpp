// Layout: preferred sizes of labels, groups and grids; rows and columns that control and
// force-expand their children; a layout element's flexible width; the content size fitter,
// at the end of the frame and at once.
#include <gtest/gtest.h>

#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/TextLabel.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

class LayoutTest : public EngineFixture {
 protected:
  void SetUp() override {
    // The base sets up first, because the canvas is created in its engine.
    EngineFixture::SetUp();
    canvas = MakeCanvas();
  }
  // A top-left anchored element of the given size.
  template <class T = RectTransform>
  T* Element(const char* name, Transform* parent, Vector2 size = {100, 100}) {
    auto* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    // With both anchors on one point the size delta is the element's size.
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta(size);
    // The RectTransform is already there, so it is returned and not added a second time; any other
    // type goes on the same object beside it.
    if constexpr (std::is_same_v<T, RectTransform>) return rt;
    else return go->AddComponent<T>();
  }
  TextLabel* Label(const char* text, Transform* parent, float size = 10) {
    // An own size of 1 x 1 can't be mistaken for a preferred size, so a 1 in a result shows that
    // the group left the child's size alone.
    auto* label = Element<TextLabel>(text, parent, {1, 1});
    label->text = text;
    label->fontSize = size;
    return label;
  }
  // The same minimum and preferred values go to both axes, but flexible applies to the width only;
  // -1 leaves it unset.
  LayoutElement* Sized(Transform* parent, const char* name, float min, float preferred, float flexible = -1) {
    auto* e = Element<LayoutElement>(name, parent, {1, 1});
    e->minWidth = min;
    e->preferredWidth = preferred;
    e->flexibleWidth = flexible;
    e->minHeight = min;
    e->preferredHeight = preferred;
    return e;
  }
  // (x from the group's left, y down from its top, width, height) of each child.
  static std::vector<Rect> Placed(LayoutGroup* group) {
    std::vector<Rect> out;
    Rect g = group->GetComponent<RectTransform>()->ScreenRect();
    for (Transform* c : group->transform()->children()) {
      Rect r = c->gameObject()->GetComponent<RectTransform>()->ScreenRect();
      // Screen y grows upwards, so the distance down is the group's top edge less the child's. A
      // group at y 0 and 200 high with a child at y 100 and 100 high gives 200 - 200 = 0.
      out.push_back({r.x - g.x, (g.y + g.height) - (r.y + r.height), r.width, r.height});
    }
    return out;
  }
  GameObject* canvas = nullptr;
};

TEST_F(LayoutTest, PreferredSizesComeFromLabelsGroupsAndGrids) {
  auto* column = Element<VerticalLayoutGroup>("Column", canvas->transform());
  column->padding = {25, 25, 15, 15};
  column->spacing = 5;
  column->childControlWidth = column->childControlHeight = true;
  Label("abcd", column->transform(), 10);       // 20 x 12
  Label("abcdefgh", column->transform(), 20);   // 80 x 24
  auto* rt = column->GetComponent<RectTransform>();
  // A label takes half its font size per character and 1.2 times the font size per line. Across
  // the column the widest child counts, 8 x 10 = 80; along it the heights and the spacing add up.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rt, 0), 25 + 80 + 25);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rt, 1), 15 + 12 + 5 + 24 + 15);

  column->childControlHeight = false;  // then a child counts with its own height
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rt, 1), 15 + 1 + 5 + 1 + 15);

  auto* row = Element<HorizontalLayoutGroup>("Row", canvas->transform());
  row->spacing = 10;
  row->childControlWidth = row->childControlHeight = true;
  Label("ab", row->transform(), 10);
  Label("abc", row->transform(), 20);
  auto* rowRt = row->GetComponent<RectTransform>();
  // Along the row the widths add up: 2 x 5 for "ab", the spacing of 10 and 3 x 10 for "abc". The
  // height is that of the taller label, 20 x 1.2 = 24.
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rowRt, 0), 10 + 10 + 30);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rowRt, 1), 24);

  auto* grid = Element<GridLayoutGroup>("Grid", canvas->transform(), {1000, 100});
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 2;
  grid->cellSize = {500, 96};
  grid->spacing = {0, 5};
  grid->padding = {0, 0, 15, 15};
  // The cells are 100 x 100 themselves, but the grid counts its own cellSize: two columns of 500
  // make the width of 1000.
  for (int i = 0; i < 5; ++i) Element(("Cell" + std::to_string(i)).c_str(), grid->transform());
  auto* gridRt = grid->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(gridRt, 0), 1000);
  EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(gridRt, 1), 15 + 3 * 96 + 2 * 5 + 15) << "three rows of two cells";
}

TEST_F(LayoutTest, ARowControlsAndExpandsItsChildrenAsAsked) {
  // Three children of minimum 50 and preferred 100 in a row 600 x 200.
  struct Case {
    const char* name;
    bool controlW, controlH, expandW, expandH;
    float rowWidth;
    std::vector<Rect> expected;
  };
  // Preferred widths take 300 of the 600, so expanding gives each child a third of the surplus,
  // 100 + 100 = 200. In 225 the minimums take 150, and the 75 left are half of the 150 between
  // minimum and preferred, so each child gets 50 + 25 = 75.
  const Case cases[] = {
      {"neither: own sizes, one after another", false, false, false, false, 600,
       {{0, 0, 1, 1}, {1, 0, 1, 1}, {2, 0, 1, 1}}},
      {"controlled: preferred sizes", true, true, false, false, 600,
       {{0, 0, 100, 100}, {100, 0, 100, 100}, {200, 0, 100, 100}}},
      {"controlled and expanded: the surplus shared", true, true, true, true, 600,
       {{0, 0, 200, 200}, {200, 0, 200, 200}, {400, 0, 200, 200}}},
      {"expanded only: own sizes at the start of each share", false, false, true, false, 600,
       {{0, 0, 1, 1}, {200, 0, 1, 1}, {400, 0, 1, 1}}},
      {"short of room: between minimum and preferred", true, true, false, false, 225,
       {{0, 0, 75, 100}, {75, 0, 75, 100}, {150, 0, 75, 100}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* row = Element<HorizontalLayoutGroup>("Row", canvas->transform(), {c.rowWidth, 200});
    row->childControlWidth = c.controlW;
    row->childControlHeight = c.controlH;
    row->childForceExpandWidth = c.expandW;
    row->childForceExpandHeight = c.expandH;
    for (const char* n : {"A", "B", "C"}) Sized(row->transform(), n, 50, 100);
    // Groups place their children at the end of the frame, so the positions can't be read before
    // one has run.
    Frames(1);
    EXPECT_EQ(Placed(row), c.expected);
    DestroyImmediate(row->gameObject());
  }
}

TEST_F(LayoutTest, AFlexibleWidthTakesTheFreeWidthOfItsRowAndAlignmentPlacesTheRest) {
  auto* row = Element<HorizontalLayoutGroup>("Row", canvas->transform(), {1000, 96});
  row->padding = {25, 25, 15, 15};
  row->spacing = 25;
  row->childControlWidth = row->childControlHeight = true;
  row->childAlignment = TextAnchor::MiddleLeft;
  Sized(row->transform(), "Fetch", 0, 150);
  // Only this child has a flexible width, so it takes the whole surplus. The children then start
  // at 25, 25 + 150 + 25 = 200 and 200 + 600 + 25 = 825, and the last ends at 975, where the right
  // padding begins.
  Sized(row->transform(), "Input", 0, 100, 1);
  Sized(row->transform(), "Set", 0, 150);
  Frames(1);
  // 950 inside less 300 of buttons and 50 of spacing: the input takes 100 + 500.
  EXPECT_EQ(Placed(row), (std::vector<Rect>{{25, 15, 150, 66}, {200, 15, 600, 66}, {825, 15, 150, 66}}))
      << "the heights are capped at the preferred 150 by the room of 66";

  row->gameObject()->GetComponentsInChildren<LayoutElement>()[1]->flexibleWidth = -1;
  row->childControlHeight = false;
  // The widths 150, 100 and 150 with two gaps of 25 make 450, so half of the remaining 500 goes in
  // front: 25 + 250 = 275. Downwards it is 15 + (66 - 20) / 2 = 38.
  row->childAlignment = TextAnchor::MiddleCenter;
  // The width of 1 has no effect, because the row still controls widths; the height of 20 now
  // counts.
  for (Transform* c : row->transform()->children()) c->gameObject()->GetComponent<RectTransform>()->SetSizeDelta({1, 20});
  Frames(1);
  // No flexible child: the block of 450 + 50 is centred in the 950; own heights of 20 centred in 66.
  EXPECT_EQ(Placed(row), (std::vector<Rect>{{275, 38, 150, 20}, {450, 38, 100, 20}, {575, 38, 150, 20}}));
}

TEST_F(LayoutTest, TheContentSizeFitterSizesToPreferredSizesBeforeGroupsPlace) {
  // A content column (fitted height, children stretched across) holding a fitted label.
  auto* content = Element<VerticalLayoutGroup>("Content", canvas->transform(), {500, 10});
  content->padding = {25, 25, 0, 0};
  // Only the width is controlled. Heights stay the children's own, so the label's fitter decides
  // its height and the column adds it up.
  content->childControlWidth = true;
  content->childForceExpandWidth = true;
  auto* contentFitter = content->gameObject()->AddComponent<ContentSizeFitter>();
  contentFitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Element("Padding", content->transform(), {1, 25});
  TextLabel* label = Label("Boom\n<size=20>at x</size>", content->transform(), 75);
  auto* labelFitter = label->gameObject()->AddComponent<ContentSizeFitter>();
  labelFitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  Frames(1);
  // Each line is as high as its own font size asks: 90 for "Boom" and 24 for the smaller line, 114
  // together.
  const float labelHeight = 75 * 1.2f + 20 * 1.2f;
  EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, labelHeight);
  EXPECT_FLOAT_EQ(label->rectTransform()->rect().width, 450) << "the width is the column's";
  EXPECT_FLOAT_EQ(content->GetComponent<RectTransform>()->rect().height, 25 + labelHeight);
  EXPECT_EQ(Placed(content)[1], (Rect{25, 25, 450, labelHeight}));

  // A changed text is fitted at once by a forced rebuild of the label, then of its parent.
  label->text = "Boom";
  // The label must come first: the column adds up its children's present heights, and would
  // otherwise still count the old 114. No frame runs in between.
  LayoutRebuilder::ForceRebuildLayoutImmediate(label->rectTransform());
  LayoutRebuilder::ForceRebuildLayoutImmediate(content->GetComponent<RectTransform>());
  EXPECT_FLOAT_EQ(content->GetComponent<RectTransform>()->rect().height, 25 + 90);

  // The minimum size, from a layout element.
  label->gameObject()->AddComponent<LayoutElement>()->minHeight = 30;
  // The element's minimum of 30 now decides the height, although the text would prefer 90.
  labelFitter->verticalFit = ContentSizeFitter::FitMode::MinSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(label->rectTransform());
  EXPECT_FLOAT_EQ(label->rectTransform()->rect().height, 30);

  // An element stretched by its anchors: its size delta is what changes.
  auto* rt = content->GetComponent<RectTransform>();
  // Stretched across its parent, the element's width is the parent's plus the size delta. A fitted
  // width of 25 + 150 + 25 = 200 in a parent 1080 wide therefore needs a delta of -880.
  rt->SetAnchors({0, 1}, {1, 1});
  contentFitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  EXPECT_FLOAT_EQ(rt->rect().width, 25 + 4 * 75 * 0.5f + 25) << "padding and the label's preferred width";
  EXPECT_FLOAT_EQ(rt->sizeDelta().x, 200 - 1080);
}

}  // namespace
