// A rectangular mask on a viewport: what lies outside it takes no touches, and the touch
// script counts it as off screen; the part inside still takes touches.
#include <gtest/gtest.h>

#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectMask.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

class RectMaskTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    canvas = MakeCanvas();
    // A backdrop under everything, a masked viewport at (100, 100) 400 x 400 and rows in it.
    backdrop = MakeImage(canvas->transform(), "Backdrop", 0, 0, 1080, 1920)->gameObject();
    viewport = MakeImage(canvas->transform(), "Viewport", 100, 100, 400, 400)->gameObject();
    mask = viewport->AddComponent<RectMask>();
  }
  GameObject* Row(const char* name, float x, float y, float w, float h) {
    // Under a full-screen holder so the row's numbers stay screen pixels.
    auto* holder = GameObject::Create(std::string(name) + "Holder", viewport->transform())->AddComponent<RectTransform>();
    holder->SetAnchors({0, 0}, {0, 0});
    holder->SetPivot({0, 0});
    holder->SetAnchoredPosition({-100, -100});
    holder->SetSizeDelta({1080, 1920});
    auto* row = MakeImage(holder->transform(), name, x, y, w, h)->gameObject();
    row->AddComponent<Button>()->onClick.AddListener([this, row] { journal.Add(row->name); });
    return row;
  }
  GameObject* Hit(float x, float y) { return PointerRouter::Get()->RaycastScreenElements({x, y}).gameObject.Get(); }

  GameObject* canvas = nullptr;
  GameObject* backdrop = nullptr;
  GameObject* viewport = nullptr;
  RectMask* mask = nullptr;
};

TEST_F(RectMaskTest, ElementsOutsideTheMaskTakeNoTouchesAndAreOffScreen) {
  GameObject* inside = Row("Inside", 150, 150, 100, 100);
  GameObject* outside = Row("Outside", 150, 700, 100, 100);
  GameObject* straddling = Row("Straddling", 150, 450, 100, 100);  // 450..550: half shows
  Frames(1);
  EXPECT_EQ(Hit(200, 200), inside);
  EXPECT_EQ(Hit(200, 750), backdrop) << "the masked row lets the touch through to what shows";
  EXPECT_EQ(Hit(200, 475), straddling);
  EXPECT_EQ(Hit(200, 525), backdrop);

  EXPECT_FALSE(TouchScript::ScreenPointOf(outside).has_value());
  EXPECT_FALSE(TouchScript::Get().Tap(outside)) << "nothing scheduled for an element off screen";
  auto p = TouchScript::ScreenPointOf(straddling);
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(*p, Vector2(200, 475)) << "the centre of the part that shows";
  EXPECT_EQ(straddling->GetComponent<RectTransform>()->VisibleScreenRect(), (Rect{150, 450, 100, 50}));

  TouchScript::Get().Tap(straddling);
  TouchScript::Get().Tap(inside);
  Frames(6);
  EXPECT_EQ(journal.Joined(), "Straddling, Inside");
}

TEST_F(RectMaskTest, MasksNestAndADisabledMaskClipsNothing) {
  // An inner mask 300..600 across the outer 100..500: only 300..500 shows.
  auto* inner = MakeImage(viewport->transform(), "Inner", 200, 0, 300, 400)->gameObject();
  inner->AddComponent<RectMask>();
  auto* row = MakeImage(inner->transform(), "Row", 0, 0, 300, 100)->gameObject();
  auto* rt = row->GetComponent<RectTransform>();
  rt->SetAnchoredPosition({-250, 0});  // 50..350 px across: 300..350 shows
  Frames(1);
  EXPECT_EQ(rt->VisibleScreenRect(), (Rect{300, 100, 50, 100}));
  EXPECT_EQ(Hit(320, 150), row);
  EXPECT_EQ(Hit(250, 150), viewport) << "inside the outer mask, outside the inner one";

  inner->GetComponent<RectMask>()->SetEnabled(false);
  mask->SetEnabled(false);
  EXPECT_EQ(rt->VisibleScreenRect(), (Rect{50, 100, 300, 100}));
  EXPECT_EQ(Hit(60, 150), row);
}

}  // namespace
