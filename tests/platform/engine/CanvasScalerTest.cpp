// The canvas scaler: the factor from the screen against a reference resolution, the root
// canvas's rect in its units, and touches on a scaled canvas.
#include <gtest/gtest.h>

#include "platform/engine/Screen.h"
#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "tests/support/UiScene.h"

using namespace engine;
using namespace testsupport;

namespace {

// Builds a canvas with a scaler and compares the factor, the canvas rect and the hit tests with
// hand-computed values.
class CanvasScalerTest : public EngineFixture {
 protected:
  // Keeps the new canvas in the member and returns its scaler, whose settings a test may still
  // change before it reads the factor.
  CanvasScaler* MakeScaled(float match) {
    canvas = MakeCanvas();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {2436, 1125};
    scaler->matchWidthOrHeight = match;
    return scaler;
  }
  GameObject* canvas = nullptr;
};

TEST_F(CanvasScalerTest, ThePortraitScreenAgainstALandscapeReferenceMatchedHalfAndHalf) {
  Screen::SetSize(1080, 1920);
  CanvasScaler* scaler = MakeScaled(0.5f);
  // The width ratio is 1080 / 2436 = 0.4433 and the height ratio 1920 / 1125 = 1.7067. A half
  // match takes their geometric mean, the root of 0.7567. A plain average would give 1.075.
  EXPECT_NEAR(scaler->ScaleFactor(), 0.8699f, 1e-4f);
  Rect r = canvas->GetComponent<RectTransform>()->rect();
  // The screen size divided by the factor: 1080 / 0.8699 and, below, 1920 / 0.8699.
  EXPECT_NEAR(r.width, 1241.6f, 0.1f);
  EXPECT_NEAR(r.height, 2207.3f, 0.1f);
  EXPECT_EQ(canvas->GetComponent<RectTransform>()->ScreenRect(), (Rect{0, 0, 1080, 1920})) << "the canvas covers the screen";

  // A child in canvas units: a square at the top-left corner, min(W, H) / 8 units a side.
  auto* corner = GameObject::Create("Corner", canvas->transform())->AddComponent<RectTransform>();
  corner->SetAnchors({0, 1}, {0, 1});
  corner->SetPivot({0, 1});
  // The shorter screen side over 8 is 135 units, which cover about 117.4 pixels.
  corner->SetSizeDelta(Vector2(1080.0f / 8));
  Rect s = corner->ScreenRect();
  EXPECT_NEAR(s.width, 135 * 0.8699f, 0.01f);
  EXPECT_NEAR(s.x, 0, 1e-3f);
  // Screen y runs upwards, so the top edge is y plus the height.
  EXPECT_NEAR(s.y + s.height, 1920, 1e-3f);
  EXPECT_NEAR(corner->rect().width, 135, 1e-3f) << "its own rect stays in canvas units";
}

TEST_F(CanvasScalerTest, FactorsFollowTheModeAndTheMatch) {
  struct Case {
    const char* name;
    CanvasScaler::ScaleMode mode;
    float constant, match;
    int w, h;
    float factor;
  };
  // With the 2436 × 1125 reference, 1218 wide gives 0.5 and 2250 high gives 2. In the last row the
  // constant is the factor, whatever the screen.
  const Case cases[] = {
      {"match 0 follows the width", CanvasScaler::ScaleMode::ScaleWithScreenSize, 1, 0, 1218, 2000, 0.5f},
      {"match 1 follows the height", CanvasScaler::ScaleMode::ScaleWithScreenSize, 1, 1, 1000, 2250, 2.0f},
      {"a match above 1 counts as 1", CanvasScaler::ScaleMode::ScaleWithScreenSize, 1, 7, 1000, 2250, 2.0f},
      {"the reference screen itself", CanvasScaler::ScaleMode::ScaleWithScreenSize, 1, 0.5f, 2436, 1125, 1.0f},
      {"a constant pixel size", CanvasScaler::ScaleMode::ConstantPixelSize, 2, 0.5f, 1080, 1920, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Screen::SetSize(c.w, c.h);
    CanvasScaler* scaler = MakeScaled(c.match);
    scaler->uiScaleMode = c.mode;
    scaler->scaleFactor = c.constant;
    EXPECT_NEAR(scaler->ScaleFactor(), c.factor, 1e-4f);
    EXPECT_NEAR(canvas->GetComponent<RectTransform>()->rect().width, static_cast<float>(c.w) / c.factor, 0.01f);
    // Removes this row's canvas, so the next row starts with a single new one.
    DestroyImmediate(canvas);
  }
}

TEST_F(CanvasScalerTest, ABadReferenceKeepsAFactorOfOneWithAnError) {
  ExpectErrors();
  CanvasScaler* scaler = MakeScaled(0.5f);
  // A zero width leaves no ratio to compute, so the factor falls back to 1 and canvas units equal
  // pixels.
  scaler->referenceResolution = {0, 1125};
  EXPECT_EQ(scaler->ScaleFactor(), 1.0f);
  EXPECT_EQ(canvas->GetComponent<RectTransform>()->rect().width, static_cast<float>(Screen::width()));
  EXPECT_EQ(log.Count("CanvasScaler: the reference resolution is not positive"), 1u) << "once, not per layout";
  scaler->SetEnabled(false);
  // The reference is valid again, so the unscaled width below can only come from the scaler being
  // disabled.
  scaler->referenceResolution = {2436, 1125};
  EXPECT_EQ(canvas->GetComponent<RectTransform>()->rect().width, static_cast<float>(Screen::width())) << "a disabled scaler does nothing";
}

TEST_F(CanvasScalerTest, TouchesFindElementsPlacedInCanvasUnits) {
  Screen::SetSize(1080, 1920);
  MakeScaled(0.5f);
  // 200 units square at (400, 400) units from the lower-left corner: (348, 348) to (522, 522) px.
  auto* image = MakeImage(canvas->transform(), "Target", 400, 400, 200, 200);
  int clicks = 0;
  image->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  Frames(1);
  // 510 px is about 586 units, inside the target. The 530 px tested next is about 609 units and
  // would hit if units were taken for pixels.
  EXPECT_EQ(PointerRouter::Get()->RaycastScreenElements({510, 510}).gameObject.Get(), image->gameObject());
  EXPECT_FALSE(PointerRouter::Get()->RaycastScreenElements({530, 530}).isValid()) << "530 px is past 600 units";
  TouchScript::Get().Tap(image->gameObject());
  // Gives the scripted tap frames in which to press and lift before the click is counted.
  Frames(3);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
