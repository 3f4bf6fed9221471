// The floating items on their own: the edge picker over the draw and the last edge (never the
// same edge twice, inset by half the collider), the inside picker, a leg's length on unscaled
// time, a resolution change mid-leg, "Hit" after edge legs only, an overlay without element,
// and the placement of the 3D overlay's rectangles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/ui/overlays/Floating3DItemOverlayUIsHandler.h"
#include "game/ui/overlays/Floating3DItemOverlayUIElement.h"
#include "game/ui/overlays/Floating3DRewardedMoneyBubbleOverlayUI.h"
#include "game/ui/overlays/Rect3DOverlayUI.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RaiseEvent.h"

namespace microgametest {
namespace {

using MiniGameSystem::UI::OverlayUI;
using MiniGameSystem::UI::Overlays::Edges;
using MiniGameSystem::UI::Overlays::Floating3DItemOverlayUI;
using MiniGameSystem::UI::Overlays::Floating3DItemOverlayUIElement;
using MiniGameSystem::UI::Overlays::Floating3DItemOverlayUIsHandler;
using MiniGameSystem::UI::Overlays::Floating3DRewardedMoneyBubbleOverlayUI;
using MiniGameSystem::UI::Overlays::Rect3DOverlayUI;
using MiniGameSystem::UI::Overlays::Rect3DOverlayUIElement;

// Tests how floating items pick points, travel between them and appear or hide, with borders set
// by hand instead of taken from a camera. An element that counts its callbacks sits under an
// overlay; some tests call the element directly, others go through the overlay, which has to be
// initialized before it is opened. The borders are static and shared by the items, and a change to
// them takes effect on a running item when OverlayUI::Updated is raised. The last tests use the
// same borders to place fixed rectangles.
class CountingElement : public Floating3DItemOverlayUIElement {
 public:
  int hits = 0;
  int taps = 0;

 protected:
  void OnTappedOnTheItem() override { ++taps; }
  void OnHitToBorder() override { ++hits; }
};

// Borders from (-3, 5) to (3, -5) in the plane z = 10; an element with a collider 1 unit wide.
class FloatingItems : public testsupport::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    // Set before any element exists, and again for each test, since some tests leave other borders
    // in the static fields.
    SetBorders({-3, 5, 10}, {3, -5, 10});
    overlayObject = engine::GameObject::Create("Overlay");
    overlay = overlayObject->AddComponent<Floating3DRewardedMoneyBubbleOverlayUI>();
    auto* elementObject = engine::GameObject::Create("Element", overlayObject->transform());
    element = elementObject->AddComponent<CountingElement>();
    // Assigned by hand. Half of its one-unit width is the 0.5 by which edge points are inset in
    // the checks below.
    element->_collider = elementObject->AddComponent<engine::SphereCollider>();
    element->_movementCurve = engine::Ease::Linear;
  }
  // The y axis points up, so the top left corner has the larger y and the smaller x.
  static void SetBorders(const engine::Vector3& topLeft, const engine::Vector3& bottomRight) {
    Floating3DItemOverlayUIsHandler::ViewportTopLeft = topLeft;
    Floating3DItemOverlayUIsHandler::ViewportBottomRight = bottomRight;
  }
  // The edge a point lies on for the borders, inset by half a unit.
  static Edges EdgeOf(const engine::Vector3& p, const engine::Vector3& topLeft, const engine::Vector3& bottomRight) {
    // For the default borders the left edge lies at x = -3 + 0.5 = -2.5. The sides are tested
    // before top and bottom, so a point in a corner counts as left or right.
    if (std::abs(p.x - (topLeft.x + 0.5f)) < 1e-4f) return Edges::Left;
    if (std::abs(p.x - (bottomRight.x - 0.5f)) < 1e-4f) return Edges::Right;
    if (std::abs(p.y - (topLeft.y - 0.5f)) < 1e-4f) return Edges::Top;
    if (std::abs(p.y - (bottomRight.y + 0.5f)) < 1e-4f) return Edges::Bottom;
    // A point away from all four inset lines, such as one in the middle of a leg.
    return Edges::None;
  }

  engine::GameObject* overlayObject = nullptr;
  Floating3DRewardedMoneyBubbleOverlayUI* overlay = nullptr;
  CountingElement* element = nullptr;
};

// r is the random draw, last the edge touched before, and chosen the edge expected from the two.
struct EdgeCase {
  float r;
  Edges last;
  Edges chosen;
};

TEST(FloatingEdgePicker, TheDrawsParitiesChooseTheEdgeAndItsPartnerReplacesTheLastEdge) {
  // r x 100 and r x 1000 truncated: (0, 0) even-even, (0, 1) even-odd, (1, 11) odd-odd,
  // (1, 10) odd-even, (73, 735) odd-odd, (50, 500) even-even.
  const std::vector<EdgeCase> cases = {
      {0.0005f, Edges::None, Edges::Bottom},  {0.0005f, Edges::Bottom, Edges::Right}, {0.0005f, Edges::Top, Edges::Bottom},
      {0.0015f, Edges::None, Edges::Top},     {0.0015f, Edges::Top, Edges::Left},     {0.0015f, Edges::Left, Edges::Top},
      {0.0115f, Edges::None, Edges::Left},    {0.0115f, Edges::Left, Edges::Top},     {0.0115f, Edges::Right, Edges::Left},
      {0.0105f, Edges::None, Edges::Right},   {0.0105f, Edges::Right, Edges::Bottom}, {0.0105f, Edges::Bottom, Edges::Right},
      {0.7355f, Edges::Left, Edges::Top},     {0.5f, Edges::Bottom, Edges::Right},    {0.5f, Edges::Right, Edges::Bottom},
  };
  // Even-even gives Bottom, even-odd Top, odd-odd Left and odd-even Right. If that was the last
  // edge, its partner is taken: Bottom and Right stand in for each other, as do Top and Left. For
  // 0.7355 both numbers are odd, which gives Left; after Left the answer becomes Top.
  for (const auto& c : cases)
    EXPECT_EQ(Floating3DItemOverlayUIElement::ChooseEdge(c.r, c.last), c.chosen)
        << "r " << c.r << " after " << static_cast<int>(c.last);
}

TEST_F(FloatingItems, EdgePointsNeverRepeatTheLastEdgeAndAreInsetByHalfTheCollider) {
  engine::Random::InitState(7);
  const engine::Vector3 topLeft{-3, 5, 10}, bottomRight{3, -5, 10};
  Edges previous = Edges::None;
  int seen = 0;
  for (int i = 0; i < 400; ++i) {
    const auto p = element->RandomEdgePoint();
    // RandomEdgePoint records the edge it chose, so this is read after the draw and belongs to the
    // point just returned.
    const Edges edge = element->LastContactEdge();
    ASSERT_NE(edge, previous) << "draw " << i;
    EXPECT_EQ(EdgeOf(p, topLeft, bottomRight), edge) << "draw " << i << " at " << p.x << ", " << p.y;
    // With these borders the points stay within -2.5 to 2.5 across and -4.5 to 4.5 up and down,
    // also along the edge they lie on, so the collider does not cross a border.
    EXPECT_GE(p.x, topLeft.x + 0.5f - 1e-4f);
    EXPECT_LE(p.x, bottomRight.x - 0.5f + 1e-4f);
    EXPECT_GE(p.y, bottomRight.y + 0.5f - 1e-4f);
    EXPECT_LE(p.y, topLeft.y - 0.5f + 1e-4f);
    EXPECT_FLOAT_EQ(p.z, bottomRight.z);
    // Each edge is a bit of its own; the four together make 15.
    seen |= static_cast<int>(edge);
    previous = edge;
  }
  EXPECT_EQ(seen, 15) << "every edge is reached";
}

TEST_F(FloatingItems, InsidePointsFillTheBordersInTheirPlane) {
  engine::Random::InitState(3);
  // The extremes start outside the borders on the opposite sides, so the first point replaces them
  // all.
  float minX = 10, maxX = -10, minY = 10, maxY = -10;
  for (int i = 0; i < 300; ++i) {
    const auto p = element->RandomInsidePoint();
    // Inside points may reach the borders themselves; they are not inset like the edge points.
    ASSERT_GE(p.x, -3.0f);
    ASSERT_LE(p.x, 3.0f);
    ASSERT_GE(p.y, -5.0f);
    ASSERT_LE(p.y, 5.0f);
    ASSERT_FLOAT_EQ(p.z, 10.0f);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x), minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
  }
  // Staying within range would also hold for points crowded in the middle, so the extremes must
  // come within half a unit of each border.
  EXPECT_LT(minX, -2.5f);
  EXPECT_GT(maxX, 2.5f);
  EXPECT_LT(minY, -4.5f);
  EXPECT_GT(maxY, 4.5f);
}

TEST_F(FloatingItems, AFourUnitLegLastsFourSecondsOfUnscaledTimeAtAnyTimeScale) {
  for (const float scale : {1.0f, 0.25f, 2.0f}) {
    // Every round starts from the same place, which makes the leg 4 units long again.
    element->transform()->SetPosition({0, 0, 10});
    engine::Time::SetTimeScale(scale);
    bool arrived = false;
    // Without a given speed the leg runs at one unit a second, so 4 units take 4 s. On scaled time
    // it would last 16 s at scale 0.25 and 2 s at scale 2.
    element->FloatToPosition({4, 0, 10}, engine::Ease::Linear, std::nullopt, [&] { arrived = true; });
    EXPECT_FLOAT_EQ(engine::Tween::Descr(element->CurrentLeg().UniqueId()).time(), 4.0f) << "scale " << scale;
    // The two steps bracket the arrival: not yet at 3.9 s, done at 4.1 s.
    Advance(3.9);
    EXPECT_FALSE(arrived) << "scale " << scale;
    Advance(0.2);
    EXPECT_TRUE(arrived) << "scale " << scale;
    EXPECT_NEAR(element->transform()->position().x, 4.0f, 1e-4f);
  }
  element->transform()->SetPosition({0, 0, 10});
  bool arrived = false;
  // 3 units at 2 units a second take 1.5 s.
  element->FloatToPosition({0, 3, 10}, engine::Ease::Linear, 2.0f, [&] { arrived = true; });
  EXPECT_FLOAT_EQ(engine::Tween::Descr(element->CurrentLeg().UniqueId()).time(), 1.5f) << "a given speed";
  // The time scale is global and the last round left it at 2.
  engine::Time::SetTimeScale(1);
}

TEST_F(FloatingItems, AResolutionChangeMidLegRestartsFromWhereTheItemIsWithTheNewBorders) {
  engine::Random::InitState(11);
  overlay->Initialize();
  overlay->Open();
  ASSERT_TRUE(element->IsFloating());
  // Lets the item get under way, so that a restart from its current place can be told from one at
  // the leg's start.
  Advance(0.5);
  const auto oldLeg = element->CurrentLeg().UniqueId();
  const auto at = element->transform()->position();
  const engine::Vector3 topLeft{-1.5f, 2, 10}, bottomRight{1.5f, -2, 10};
  SetBorders(topLeft, bottomRight);
  // Changing the borders does not redirect the running leg by itself; the event makes the element
  // cancel it and start another.
  testsupport::RaiseEvent(OverlayUI::Updated);
  EXPECT_FALSE(engine::Tween::IsTweening(oldLeg)) << "the old leg is cancelled";
  ASSERT_NE(element->CurrentLeg().UniqueId(), oldLeg);
  EXPECT_EQ(element->transform()->position(), at) << "the new leg starts where the item is";
  const int hits = element->hits;
  ASSERT_TRUE([&] {
    // Goes frame by frame, for at most 1200 frames, to stop in the frame of the hit. A longer step
    // could carry the item off the edge before its position is checked.
    for (int i = 0; i < 60 * 20 && element->hits == hits; ++i) Frames(1);
    return element->hits > hits;
  }());
  EXPECT_NE(EdgeOf(element->transform()->position(), topLeft, bottomRight), Edges::None) << "it reached an edge of the new borders";
}

TEST_F(FloatingItems, HitComesAfterEachEdgeLegAndNeverBetweenInsidePoints) {
  engine::Random::InitState(5);
  for (const bool edges : {true, false}) {
    element->hits = 0;
    element->_onlyBounceFromEdges = edges;
    element->StartFloating();
    // Edge points lie in a box of 5 by 9 units, so a leg between two of them is at most about 10.3
    // units, or 10.3 s at one unit a second. That leaves time for three hits in 40 s.
    Advance(40);
    if (edges)
      EXPECT_GE(element->hits, 3) << "each edge leg ends with a hit";
    else
      EXPECT_EQ(element->hits, 0) << "inside legs do not hit";
    // Stops the leg and hides the element, so the round with inside points begins from rest.
    element->Disable();
    EXPECT_FALSE(element->gameObject()->activeSelf());
    EXPECT_FALSE(element->IsFloating());
  }
}

TEST_F(FloatingItems, AnOverlayWithoutElementLogsItsErrorAndOpensAndClosesQuietly) {
  ExpectErrors();
  auto* bare = engine::GameObject::Create("Bare")->AddComponent<Floating3DRewardedMoneyBubbleOverlayUI>();
  bare->Initialize();
  EXPECT_TRUE(log.Contains("There is an error with floating 3d item!"));
  // Opening, closing and the update event below all have to cope with the missing element; the
  // error is logged once the overlay looks for it in Initialize.
  bare->Open();
  bare->Close();
  EXPECT_FALSE(bare->IsOpen());
  testsupport::RaiseEvent(OverlayUI::Updated);
}

TEST_F(FloatingItems, AnOverlayFindsItsElementAmongItsChildrenAndHidesItUntilOpened) {
  overlay->Initialize();
  EXPECT_EQ(overlay->Element(), element);
  // Initialize hides the element's object but leaves the overlay's own object active.
  EXPECT_FALSE(element->gameObject()->activeSelf());
  EXPECT_TRUE(overlayObject->activeSelf());
  element->transform()->SetLocalPosition({2, 2, 0});
  overlay->Open();
  EXPECT_TRUE(element->gameObject()->activeSelf());
  EXPECT_TRUE(element->IsFloating());
  // Closing both hides the element and ends its movement.
  overlay->Close();
  EXPECT_FALSE(element->gameObject()->activeSelf());
  EXPECT_FALSE(element->IsFloating());
}

// ---- the 3D overlay's rectangles ----

struct PlacementCase {
  const char* name;
  // The anchor is a fraction of the bordered area, with (0, 0) at the bottom left and (1, 1) at
  // the top right. The pivot is the matching fraction within the rectangle itself.
  engine::Vector2 anchor;
  engine::Vector2 pivot;
  engine::Rect rect;
  engine::Vector2 expected;
};

class RectPlacement : public FloatingItems, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(RectPlacement, AnchorPivotAndRectanglePlaceTheElementAgainstTheCorners) {
  const auto& c = GetParam();
  auto* root = engine::GameObject::Create("Rects");
  auto* rects = root->AddComponent<Rect3DOverlayUI>();
  auto* elementObject = engine::GameObject::Create("Rect", root->transform());
  // A depth other than the borders' 10 shows that placing the element changes x and y only.
  elementObject->transform()->SetPosition({0, 0, 7});
  elementObject->SetActive(false);
  auto* e = elementObject->AddComponent<Rect3DOverlayUIElement>();
  e->Anchor = c.anchor;
  e->Pivot = c.pivot;
  e->RectTransform = c.rect;
  rects->Initialize();
  rects->Open();
  const auto p = elementObject->transform()->position();
  EXPECT_NEAR(p.x, c.expected.x, 1e-4f);
  EXPECT_NEAR(p.y, c.expected.y, 1e-4f);
  EXPECT_FLOAT_EQ(p.z, 7.0f) << "its own depth";
  // Not every frame: only on an update after a resolution change.
  elementObject->transform()->SetPosition({9, 9, 7});
  // The moved element stays where it was put, which shows that running frames does not place it
  // again.
  Frames(3);
  EXPECT_EQ(elementObject->transform()->position(), engine::Vector3(9, 9, 7));
  SetBorders({-6, 10, 10}, {6, -10, 10});
  testsupport::RaiseEvent(OverlayUI::Updated);
  // The whole position is compared, so the depth of 7 must also survive the second placement.
  EXPECT_EQ(elementObject->transform()->position(), e->PlacementFor({-6, 10, 10}, {6, -10, 10}));
}

// The expected point is the rectangle's centre: anchor point plus offset plus (0.5 - pivot) times
// size. For TopMiddleOffset the anchor is (0, 5), the offset (1.2, -0.2) and the pivot part (0,
// -0.5), which gives (1.2, 4.3).
INSTANTIATE_TEST_SUITE_P(
    Table, RectPlacement,
    ::testing::Values(PlacementCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0, 1, 1}, {0, 0}},
                      PlacementCase{"TopLeftCorner", {0, 1}, {0, 1}, {0, 0, 1, 1}, {-2.5f, 4.5f}},
                      PlacementCase{"BottomRightCornerWide", {1, 0}, {1, 0}, {0, 0, 2, 2}, {2, -4}},
                      PlacementCase{"TopMiddleOffset", {0.5f, 1}, {0.5f, 1}, {1.2f, -0.2f, 1, 1}, {1.2f, 4.3f}},
                      PlacementCase{"OffsetFromCentre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.2f, -0.3f, 2, 1}, {0.2f, -0.3f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace microgametest
