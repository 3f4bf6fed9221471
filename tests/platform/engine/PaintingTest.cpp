// Texture painting: which texels a stamp changes (checked against the texel centres the test
// enumerates), change events, strokes of a sphere brush and of fingers through a camera,
// layer masks, ratios over the paintable texels, the change counter's goal, and surfaces or
// painters that cannot paint or go away mid-stroke.
#include <cmath>
#include <random>
#include <set>

#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Primitives.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/input/TouchScript.h"
#include "platform/engine/paint/PaintChangeCounter.h"
#include "platform/engine/paint/PaintableTexture.h"
#include "platform/engine/paint/ScreenHitPainter.h"
#include "platform/engine/paint/SphereBrush.h"
#include "platform/engine/tween/Tween.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

using Texels = std::set<std::pair<int, int>>;

// Texels of a grid x grid whose centres lie within r of a uv point.
Texels Within(int grid, Vector2 centre, double r) {
  Texels out;
  for (int y = 0; y < grid; ++y)
    for (int x = 0; x < grid; ++x) {
      // The half moves from a texel's corner to its centre: on a grid of 100, texel (50, 50) is
      // measured at (0.505, 0.505).
      double du = (x + 0.5) / grid - centre.x, dv = (y + 0.5) / grid - centre.y;
      // Squared lengths avoid a root, and a centre exactly on the circle counts as inside.
      if (du * du + dv * dv <= r * r) out.insert({x, y});
    }
  return out;
}

// Distance from a texel centre (uv) to the segment a-b.
double ToSegment(int grid, int x, int y, Vector2 a, Vector2 b) {
  glm::dvec2 p((x + 0.5) / grid, (y + 0.5) / grid), da(a), ab = glm::dvec2(b) - da;
  // Clamping gives the band round ends. For a segment from u 0.1 to 0.9, a texel centre at u 0.055
  // gives t = -0.056, which becomes 0, so its distance is taken to the start point. The ends a and
  // b must differ, as the division is by the squared length between them.
  double t = std::clamp(glm::dot(p - da, ab) / glm::dot(ab, ab), 0.0, 1.0);
  return glm::length(p - (da + ab * t));
}

// The comparison with 0.5 is strict: a texel at exactly half coverage is left out, in step with
// changedCount, which stays 0 after one stamp of strength 0.5.
Texels Changed(const PaintableTexture& p, int grid) {
  Texels out;
  for (int y = 0; y < grid; ++y)
    for (int x = 0; x < grid; ++x)
      if (p.Coverage(x, y) > 0.5f || p.Coverage(x, y) >= 1.0f) out.insert({x, y});
  return out;
}

// Tests set up surfaces and brushes first and then advance frames, since painting happens in the
// frame step and not in the setters. The uv points used to place a brush also feed Within or
// ToSegment, so the expected texels come from geometry and not from the paint code.
class PaintingTest : public testsupport::EngineFixture {
 protected:
  // A 1 x 1 quad facing -z, uv 0..1 over x and y, with a grid x grid paintable texture.
  PaintableTexture* Quad(int grid = 100, Transform* parent = nullptr) {
    GameObject* go = Primitives::Create(PrimitiveType::Quad, parent);
    auto* p = go->AddComponent<PaintableTexture>();
    p->width = p->height = grid;
    return p;
  }
  // The world point of a uv on a quad.
  static Vector3 At(const PaintableTexture* quad, Vector2 uv, float above = 0) {
    // Uv (0.5, 0.47) becomes local (0, -0.03, 0). The height is added after the point is in world
    // space, so it is a world length even on a scaled quad. The transform is read at the time of
    // the call: pose the quad first.
    Transform* t = quad->transform();
    return t->TransformPoint(Vector3(uv.x - 0.5f, uv.y - 0.5f, 0)) + t->TransformDirection({0, 0, -1}) * above;
  }
  SphereBrush* Brush(const Vector3& at, float radius = 0.1f) {
    GameObject* go = GameObject::Create("Brush");
    go->transform()->SetPosition(at);
    auto* b = go->AddComponent<SphereBrush>();
    b->radius = radius;
    return b;
  }
  // Brush off, moved, on again: a new stroke there.
  void Restart(SphereBrush* b, const Vector3& at) {
    // The frame spent switched off ends the old stroke. If the brush moved while still on, the
    // next frame would paint a band from the old place to the new one.
    b->SetEnabled(false);
    Frames(1);
    b->transform()->SetPosition(at);
    b->SetEnabled(true);
    Frames(1);
  }
};

TEST_F(PaintingTest, SphereStampChangesTheTexelsOfItsDisc) {
  struct Placement {
    const char* name;
    Vector3 parentEuler, euler;
    float scale;
  };
  struct Case {
    const char* name;
    Vector2 uv;
    float above;
    float disc;  // world radius of the expected disc; 0: nothing
  };
  const Placement placements[] = {{"flat", {0, 0, 0}, {0, 0, 0}, 1},
                                  {"turned, scaled 2, turned parent", {10, 20, 30}, {-40, 15, 70}, 2}};
  // A sphere cut by a plane leaves a disc of radius sqrt(r² - h²): with r 0.1 and h 0.06 that is
  // 0.08, and at 0.11 the sphere no longer reaches the surface.
  const Case cases[] = {{"on the surface", {0.5f, 0.47f}, 0, 0.1f},
                        {"0.06 above", {0.5f, 0.47f}, 0.06f, 0.08f},
                        {"0.11 above", {0.5f, 0.47f}, 0.11f, 0},
                        {"at a corner", {0, 0}, 0, 0.1f}};
  for (const Placement& pl : placements)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(pl.name) + ", " + c.name);
      GameObject* parent = GameObject::Create("Parent");
      parent->transform()->SetPosition({1, 2, 3});
      parent->transform()->SetEulerAngles(pl.parentEuler);
      PaintableTexture* quad = Quad(100, parent->transform());
      quad->transform()->SetLocalEulerAngles(pl.euler);
      quad->transform()->SetLocalScale(Vector3(pl.scale));
      SphereBrush* brush = Brush(At(quad, c.uv, c.above));
      Frames(1);
      // At scale 2 the quad is two units wide, so a world radius of 0.1 covers 0.05 in uv.
      Texels expected = c.disc > 0 ? Within(100, c.uv, c.disc / pl.scale) : Texels{};
      EXPECT_EQ(quad->changedCount(), static_cast<int>(expected.size()));
      EXPECT_EQ(Changed(*quad, 100), expected);
      if (c.uv == Vector2(0, 0)) {
        // About a quarter of the disc lies on the quad at a corner. The bound of a third confirms
        // that the expected set itself was cut off at the edges.
        EXPECT_LT(expected.size(), Within(100, {0.5f, 0.5f}, 0.1).size() / 3);
      }
      // The quad goes with its parent, but the brush stands alone and would still be there to
      // paint in the next case.
      DestroyImmediate(parent);
      DestroyImmediate(brush->gameObject());
    }
}

TEST_F(PaintingTest, ChangesAreAnnouncedOncePerPaintedFrameAndPreviewsChangeNothing) {
  PaintableTexture* quad = Quad();
  std::vector<bool> events;
  quad->OnChanged.Subscribe([&](bool preview) { events.push_back(preview); }, quad);
  SphereBrush* brush = Brush(At(quad, {0.3f, 0.3f}));
  Frames(1);
  EXPECT_EQ(events, std::vector<bool>{false});
  int painted = quad->changedCount();
  EXPECT_GT(painted, 0);
  Frames(3);  // standing still: nothing more
  EXPECT_EQ(events.size(), 1u);
  // A new stroke does stamp again, but coverage here is already full, and the event follows a rise
  // in coverage, not a stamp.
  Restart(brush, At(quad, {0.3f, 0.3f}));  // the same texels again: nothing rises
  EXPECT_EQ(events.size(), 1u);

  events.clear();
  PaintableTexture* other = Quad();
  other->transform()->SetPosition({5, 0, 0});
  std::vector<bool> otherEvents;
  other->OnChanged.Subscribe([&](bool preview) { otherEvents.push_back(preview); }, other);
  SphereBrush* preview = Brush(At(other, {0.5f, 0.5f}));
  preview->preview = true;
  Frames(1);
  // The flag passed to listeners tells a preview from real paint: the event is raised although
  // count and coverage stay at zero.
  EXPECT_EQ(otherEvents, std::vector<bool>{true});
  EXPECT_EQ(other->changedCount(), 0);
  EXPECT_EQ(other->Coverage(50, 50), 0.0f);
  EXPECT_TRUE(events.empty());
}

TEST_F(PaintingTest, HalfStrengthNeedsTwoStamps) {
  PaintableTexture* quad = Quad();
  SphereBrush* brush = Brush(At(quad, {0.5f, 0.5f}));
  brush->strength = 0.5f;
  Frames(1);
  EXPECT_EQ(quad->changedCount(), 0);
  EXPECT_FLOAT_EQ(quad->Coverage(50, 50), 0.5f);
  // A brush that stands still does not stamp again, so the second half of the coverage needs a new
  // stroke: 0.5 + 0.5 = 1.
  Restart(brush, At(quad, {0.5f, 0.5f}));
  EXPECT_FLOAT_EQ(quad->Coverage(50, 50), 1.0f);
  EXPECT_EQ(quad->changedCount(), static_cast<int>(Within(100, {0.5f, 0.5f}, 0.1).size()));
}

TEST_F(PaintingTest, BrushStrokeLeavesABandAndANewStrokeStartsWhereItIs) {
  PaintableTexture* quad = Quad();
  Vector2 from{0.1f, 0.503f}, to{0.9f, 0.503f};
  SphereBrush* brush = Brush(At(quad, from));
  Frames(1);
  // The jump is 0.8, eight radii, so stamping just the end points would leave a wide gap between
  // them.
  brush->transform()->SetPosition(At(quad, to));  // the whole way in one frame
  Frames(1);
  int gaps = 0, spill = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      double d = ToSegment(100, x, y, from, to);
      bool painted = quad->Coverage(x, y) >= 1.0f;
      // Texels between 0.099 and 0.1 from the line may go either way, so a band made of
      // overlapping discs may have a slightly uneven edge.
      if (d <= 0.099 && !painted) ++gaps;
      if (d > 0.1 + 1e-6 && painted) ++spill;
    }
  EXPECT_EQ(gaps, 0);
  EXPECT_EQ(spill, 0);

  int before = quad->changedCount();
  Restart(brush, At(quad, {0.8f, 0.15f}));
  // The count is exact because the new disc reaches up to v 0.25 while the band starts near 0.403;
  // an overlap would make the difference smaller.
  EXPECT_EQ(quad->changedCount() - before, static_cast<int>(Within(100, {0.8f, 0.15f}, 0.1).size()));
  // This texel's centre, (0.855, 0.355), lies almost on the line from the old end (0.9, 0.503) to
  // the new start (0.8, 0.15), and outside both the band and the new disc.
  EXPECT_EQ(quad->Coverage(85, 35), 0.0f) << "no band from where the last stroke ended";
}

TEST_F(PaintingTest, PaintStepFollowsTweensAndPrecedesLateUpdate) {
  struct Probe : Behaviour {
    PaintableTexture* quad = nullptr;
    Transform* brush = nullptr;
    int missed = 0, seen = 0;
    // Runs after the paint step of the same frame. The brush position goes back through the quad's
    // transform to a texel, local 0 giving index 50, so a brush painted before the tween moved it
    // would show up as a miss.
    void LateUpdate() override {
      Vector3 local = quad->transform()->InverseTransformPoint(brush->position());
      int x = static_cast<int>((local.x + 0.5f) * 100), y = static_cast<int>((local.y + 0.5f) * 100);
      if (x < 0 || x > 99) return;
      // Counted so that zero misses cannot come from a probe that never looked at a texel.
      ++seen;
      if (quad->Coverage(x, y) < 1.0f) ++missed;
    }
  };
  PaintableTexture* quad = Quad();
  SphereBrush* brush = Brush(At(quad, {0.05f, 0.5f}), 0.05f);
  auto* probe = GameObject::Create("Probe")->AddComponent<Probe>();
  probe->quad = quad;
  probe->brush = brush->transform();
  Frames(1);
  Tween::Move(brush->gameObject(), At(quad, {0.95f, 0.5f}), 0.1f);  // 0.15 a frame, three radii
  // The tween needs about six frames at 0.15 each; the others let it come to rest.
  Frames(8);
  EXPECT_GT(probe->seen, 5);
  EXPECT_EQ(probe->missed, 0) << "the texel under the tweened brush is painted by the end of its frame";
}

// The camera at z -2 looks at a quad at the origin, and ScreenOf turns a uv point into the screen
// point where a finger must touch to hit it. Tests press, move or release, then advance frames so
// the painter sees the change.
class ScreenHitPaintingTest : public PaintingTest {
 protected:
  void SetUp() override {
    PaintingTest::SetUp();
    GameObject* cam = GameObject::Create("Main Camera");
    // The painter is given no camera here, so it works through the main one, which is found by
    // this tag.
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0, 0, -2});
    camera = cam->AddComponent<Camera>();
    quad = Quad();
    painter = GameObject::Create("Painter")->AddComponent<ScreenHitPainter>();
    painter->radius = 0.05f;
  }
  Vector2 ScreenOf(Vector2 uv, const Camera* through = nullptr) const {
    Vector3 s = (through ? through : camera)->WorldToScreenPoint(At(quad, uv));
    return {s.x, s.y};
  }
  // The 0.05 must match the painter's radius set in SetUp. It can serve as a uv radius because the
  // quad is one unit wide and unscaled.
  Texels Disc(Vector2 uv) const { return Within(100, uv, 0.05); }
  TouchScript& touch() { return TouchScript::Get(); }

  Camera* camera = nullptr;
  PaintableTexture* quad = nullptr;
  ScreenHitPainter* painter = nullptr;
};

TEST_F(ScreenHitPaintingTest, FingerPaintsWhereItTouchesAndDragsABand) {
  touch().Press(0, ScreenOf({0.713f, 0.588f}));
  Frames(1);
  EXPECT_EQ(Changed(*quad, 100), Disc({0.713f, 0.588f}));

  // Drag along v = 0.3 over several frames.
  touch().Release(0);
  // Lets the release take effect before the same finger id is pressed again, so the next touch
  // begins a new stroke.
  Frames(2);
  int before = quad->changedCount();
  Vector2 from{0.2f, 0.303f}, to{0.7f, 0.303f};
  touch().Press(0, ScreenOf(from));
  Frames(1);
  for (int i = 1; i <= 5; ++i) {
    // Five steps of 0.1 in u, two radii each, so the space between touches has to be filled for
    // the gap check to pass.
    touch().Move(0, ScreenOf(from + (to - from) * (static_cast<float>(i) / 5)));
    Frames(1);
  }
  int gaps = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x)
      if (ToSegment(100, x, y, from, to) <= 0.049 && quad->Coverage(x, y) < 1.0f) ++gaps;
  EXPECT_EQ(gaps, 0);
  EXPECT_GT(quad->changedCount(), before);

  // Lifted, the finger paints no more; a new touch is one disc, with nothing between.
  touch().Release(0);
  Frames(3);
  before = quad->changedCount();
  Frames(3);
  EXPECT_EQ(quad->changedCount(), before);
  touch().Press(0, ScreenOf({0.5f, 0.8f}));
  Frames(1);
  EXPECT_EQ(quad->changedCount() - before, static_cast<int>(Disc({0.5f, 0.8f}).size()));
  // Near the middle of the line from the end of the drag to the new touch, where a stroke carried
  // over the lift would have left paint.
  EXPECT_EQ(quad->Coverage(60, 55), 0.0f);
  touch().Release(0);
  Frames(2);

  // Off the surface: nothing.
  before = quad->changedCount();
  // The touch is 0.12 past the edge at u 1, more than the radius, so even a disc around it would
  // not reach the quad.
  touch().Press(0, ScreenOf({1.12f, 0.5f}));
  Frames(2);
  touch().Release(0);
  Frames(2);
  EXPECT_EQ(quad->changedCount(), before);
}

TEST_F(ScreenHitPaintingTest, CameraGivenLaterAndTwoFingers) {
  GameObject* side = GameObject::Create("Side Camera");
  side->transform()->SetPosition({0.3f, 0, -2});
  Camera* sideCamera = side->AddComponent<Camera>();
  // The centre of the screen: through the main camera it falls on uv (0.5, 0.5).
  Vector2 centre(540, 960);
  touch().Press(0, centre);
  Frames(1);
  touch().Release(0);
  Frames(2);
  EXPECT_EQ(Changed(*quad, 100), Disc({0.5f, 0.5f}));

  // This camera stands 0.3 further along x and looks the same way, so the same screen point now
  // falls on u 0.8.
  painter->SetCamera(sideCamera);
  EXPECT_EQ(painter->camera(), sideCamera);
  touch().Press(0, centre);
  Frames(1);
  touch().Release(0);
  Frames(2);
  Texels both = Disc({0.5f, 0.5f});
  for (auto t : Disc({0.8f, 0.5f})) both.insert(t);
  EXPECT_EQ(Changed(*quad, 100), both) << "the same screen point, seen through the side camera";

  DestroyImmediate(side);
  EXPECT_EQ(painter->camera(), camera) << "a camera that is gone gives way to the main one";

  // Needed before the second finger goes down; the taps above use a single finger.
  Application::SetMultiTouchEnabled(true);
  int before = quad->changedCount();
  touch().Press(0, ScreenOf({0.2f, 0.2f}));
  touch().Press(1, ScreenOf({0.75f, 0.2f}));
  Frames(1);
  // The two discs can be added because they are apart from each other and from the earlier ones at
  // v 0.5; a shared texel would be counted once.
  EXPECT_EQ(quad->changedCount() - before, static_cast<int>(Disc({0.2f, 0.2f}).size() + Disc({0.75f, 0.2f}).size()));
}

TEST_F(ScreenHitPaintingTest, PainterSwitchedOffUnderAMovingFingerPaintsNothingThenOneDisc) {
  touch().Press(0, ScreenOf({0.2f, 0.5f}));
  Frames(1);
  int first = quad->changedCount();
  painter->gameObject()->SetActive(false);
  for (int i = 1; i <= 4; ++i) {
    // The finger stays down and goes from u 0.2 to 0.6 with the painter off. Switching it on again
    // must start at 0.6, as if the touch were new.
    touch().Move(0, ScreenOf({0.2f + 0.1f * static_cast<float>(i), 0.5f}));
    Frames(1);
  }
  EXPECT_EQ(quad->changedCount(), first);
  painter->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_EQ(quad->changedCount() - first, static_cast<int>(Disc({0.6f, 0.5f}).size()));
  EXPECT_EQ(quad->Coverage(40, 50), 0.0f) << "no stroke from where the finger was before";
}

TEST_F(PaintingTest, PaintableOffTheMaskIsUntouchedUntilItsLayerEntersIt) {
  PaintableTexture* quad = Quad();
  quad->gameObject()->layer = 8;
  SphereBrush* brush = Brush(At(quad, {0.5f, 0.5f}));
  brush->layerMask = 1 << 9;
  Frames(3);
  EXPECT_EQ(quad->changedCount(), 0);
  quad->gameObject()->layer = 9;
  // The brush moves along with the layer change, since a standing brush may have no new stamp to
  // make. The test therefore does not promise that a layer change alone brings paint.
  brush->transform()->SetPosition(At(quad, {0.51f, 0.5f}));
  Frames(1);
  EXPECT_GT(quad->changedCount(), 0);
}

TEST_F(PaintingTest, RatioCountsOnlyTheTexelsTheUvLayoutUses) {
  PaintableTexture* whole = Quad();
  // The radius must reach the corners, which are 0.707 from the centre of the quad, so 0.75 covers
  // every texel.
  Brush(At(whole, {0.5f, 0.5f}), 0.75f);
  Frames(1);
  EXPECT_EQ(whole->paintableCount(), 10000);
  EXPECT_EQ(whole->changedCount(), 10000);
  EXPECT_FLOAT_EQ(whole->changedRatio(), 1.0f);

  // UVs on the left half only.
  PaintableTexture* half = Quad();
  half->transform()->SetPosition({5, 0, 0});
  auto filter = half->GetComponent<MeshFilter>();
  Mesh* mesh = filter->mesh();
  std::vector<Vector2> uv = mesh->uv();
  // Halving u maps the quad onto columns 0 to 49, so 50 x 100 = 5000 texels are paintable and a
  // ratio of 1 is reached with half the texture blank. The new uvs are set before the first frame.
  for (auto& t : uv) t.x *= 0.5f;
  mesh->SetUVs(uv);
  Brush(half->transform()->position(), 0.75f);
  Frames(1);
  EXPECT_EQ(half->paintableCount(), 5000);
  EXPECT_EQ(half->changedCount(), 5000);
  EXPECT_FLOAT_EQ(half->changedRatio(), 1.0f);
  for (int y = 0; y < 100; y += 7)
    for (int x = 50; x < 100; x += 7) EXPECT_EQ(half->Coverage(x, y), 0.0f);
}

TEST_F(PaintingTest, SkinnedMeshIsPaintedWhenTheObjectHasNoMeshFilter) {
  GameObject* body = GameObject::Create("Body");
  body->AddComponent<SkinnedMeshRenderer>()->sharedMesh = Mesh::CreatePrimitive(PrimitiveType::Quad);
  auto* paintable = body->AddComponent<PaintableTexture>();
  paintable->width = paintable->height = 100;
  Brush({0, 0, 0});
  Frames(1);
  EXPECT_EQ(Changed(*paintable, 100), Within(100, {0.5f, 0.5f}, 0.1));
}

TEST_F(PaintingTest, CountAfterRandomStrokesEqualsARecount) {
  GameObject* ball = Primitives::Create(PrimitiveType::Sphere);
  ball->transform()->SetLocalScale({2, 1.5f, 1});
  auto* paintable = ball->AddComponent<PaintableTexture>();
  paintable->width = paintable->height = 64;
  // Chosen with the strength of 0.35 below: one stamp leaves 0.35, under the threshold, and a
  // second brings 0.7, over it. Texels therefore cross at different times, which the running count
  // has to follow.
  paintable->changeThreshold = 0.6f;
  SphereBrush* brush = Brush({0, 0, 0});
  brush->strength = 0.35f;
  // The fixed seed gives the same strokes on each run, so a failure can be repeated.
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> pos(-1.2f, 1.2f), size(0.05f, 0.3f);
  for (int i = 0; i < 200; ++i) {
    brush->radius = size(rng);
    // One round is a stamp at a random point and then a sweep to another in a single frame. Many
    // miss the ball or cross old paint, where a texel must not be counted twice.
    Restart(brush, {pos(rng), pos(rng), pos(rng)});
    brush->transform()->SetPosition({pos(rng), pos(rng), pos(rng)});
    Frames(1);
  }
  int recount = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (paintable->Coverage(x, y) > 0.6f || paintable->Coverage(x, y) >= 1.0f) ++recount;
  // Without a fair number of changed texels, the comparison below could pass as 0 against 0.
  EXPECT_GT(recount, 200);
  EXPECT_EQ(paintable->changedCount(), recount);
}

TEST_F(PaintingTest, CounterRunsItsCallbacksOnceAtTheCompleteRatio) {
  PaintableTexture* quad = Quad(10);
  GameObject* owner = GameObject::Create("Counter");
  auto* counter = owner->AddComponent<PaintChangeCounter>();
  counter->paintableTexture = quad;
  // On a grid of 10 there are 100 texels, so the goal is met at the 99th.
  counter->completeRatio = 0.99f;
  int runs = 0;
  counter->onComplete.AddPersistent(owner, [&] { ++runs; });
  // One texel wide rows: a radius short of the next row's centres.
  SphereBrush* brush = Brush(At(quad, {0.05f, 0.05f}), 0.04f);
  // Restart stamps the first texel of the row, and the move then sweeps to toU in one frame. Rows
  // lie 0.1 apart, so a radius of 0.04 stays within its own row.
  auto row = [&](int y, float toU) {
    float v = (static_cast<float>(y) + 0.5f) / 10;
    Restart(brush, At(quad, {0.05f, v}));
    brush->transform()->SetPosition(At(quad, {toU, v}));
    Frames(1);
  };
  for (int y = 0; y < 9; ++y) row(y, 0.95f);
  EXPECT_EQ(counter->changedCount(), 90);
  // Stopping at u 0.75 paints eight texels, centres 0.05 to 0.75, which makes 98: one short of the
  // goal.
  row(9, 0.75f);
  EXPECT_EQ(counter->changedCount(), 98);
  EXPECT_EQ(runs, 0);
  // No restart here: the same stroke goes on by one texel.
  brush->transform()->SetPosition(At(quad, {0.85f, 0.95f}));
  Frames(1);
  EXPECT_EQ(counter->changedCount(), 99);
  EXPECT_FLOAT_EQ(counter->changedRatio(), 0.99f);
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(counter->completed());
  // Passing the goal further must not run the callback again.
  brush->transform()->SetPosition(At(quad, {0.95f, 0.95f}));
  Frames(2);
  EXPECT_EQ(counter->changedCount(), 100);
  EXPECT_EQ(runs, 1);
}

TEST_F(PaintingTest, SurfaceWithoutUvsOrMeshLogsOnceAndTakesNoPaint) {
  ExpectErrors();
  PaintableTexture* bare = Quad();
  bare->GetComponent<MeshFilter>()->mesh()->SetUVs({});
  GameObject* empty = GameObject::Create("No mesh");
  empty->transform()->SetPosition({0, 0, 0});
  auto* meshless = empty->AddComponent<PaintableTexture>();
  Brush(At(bare, {0.5f, 0.5f}));
  // Several frames with a brush in place, so an error logged on every frame would show as a count
  // above 1.
  Frames(5);
  EXPECT_EQ(bare->changedCount(), 0);
  EXPECT_EQ(meshless->changedCount(), 0);
  EXPECT_EQ(log.Count("has no UVs"), 1u);
  EXPECT_EQ(log.Count("has no mesh to paint"), 1u);
  EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(PaintingTest, UnusableRadiusPaintsNothing) {
  struct Case {
    const char* name;
    float radius;
    // Errors expected over all the frames of one case. Zero is a quiet way to paint nothing, while
    // the other three values are reported once even though the brush moves and frames go on.
    std::size_t errors;
  };
  for (const Case& c : {Case{"zero", 0.0f, 0}, Case{"not a number", std::nanf(""), 1},
                        Case{"infinite", std::numeric_limits<float>::infinity(), 1}, Case{"negative", -0.1f, 1}}) {
    SCOPED_TRACE(c.name);
    // Starts the error count afresh for each case. Both objects are destroyed at the end of the
    // loop for the same reason: a leftover brush could log into the next case.
    log.Clear();
    PaintableTexture* quad = Quad();
    SphereBrush* brush = Brush(At(quad, {0.5f, 0.5f}), c.radius);
    Frames(1);
    brush->transform()->SetPosition(At(quad, {0.6f, 0.5f}));
    Frames(2);
    EXPECT_EQ(quad->changedCount(), 0);
    EXPECT_EQ(log.Errors().size(), c.errors);
    DestroyImmediate(quad->gameObject());
    DestroyImmediate(brush->gameObject());
  }
  ExpectErrors();
}

TEST_F(PaintingTest, SurfaceOrBrushDestroyedMidStrokeIsDropped) {
  PaintableTexture* left = Quad();
  PaintableTexture* right = Quad();
  right->transform()->SetPosition({0.5f, 0, 0.01f});  // overlapping, just behind
  // The left one's listener destroys the right one in the frame both change.
  Ref<GameObject> rightObject = right->gameObject();
  // The handle is tested because the listener runs again on later strokes, when the right object
  // is already gone.
  left->OnChanged.Subscribe([rightObject](bool) { if (rightObject) DestroyImmediate(rightObject.Get()); }, left);
  std::vector<bool> rightEvents;
  right->OnChanged.Subscribe([&](bool p) { rightEvents.push_back(p); });
  // At world x 0.4 the sphere touches both quads, the right one lying just 0.01 behind, so both
  // have changes waiting when the left one raises its event.
  SphereBrush* brush = Brush(At(left, {0.9f, 0.5f}), 0.1f);
  Frames(1);
  EXPECT_GT(left->changedCount(), 0);
  EXPECT_TRUE(rightEvents.empty()) << "a paintable destroyed during the step raises nothing";
  // A second stroke with the right surface gone: the brush must not hold on to what it touched in
  // the frame before.
  brush->transform()->SetPosition(At(left, {0.5f, 0.5f}));
  Frames(1);
  int count = left->changedCount();
  Destroy(brush->gameObject());
  Frames(2);
  EXPECT_EQ(left->changedCount(), count);
}

}  // namespace
