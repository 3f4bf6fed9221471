// The tools: a drag moves a tool by _speed × the fraction of the screen dragged, within its
// bounds; the last loose piece's flight completes stage one once, a flown piece is ignored;
// the brush paints only while pressed and its clip plays transient haptics; a change count
// equal to the finish value does not complete stage two, one texel more does, once.
#include <gtest/gtest.h>

#include "platform/engine/paint/PaintableTexture.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/FootprintDetector/FootprintDetectorFixture.h"

namespace footprintdetectortest {
namespace {

MiniGameSystem::Input::PointerData DragBy(float dx, float dy) {
  MiniGameSystem::Input::PointerData data;
  data.delta = engine::Vector2(dx, dy);
  return data;
}

TEST_F(FootprintDetectorFixture, DragMovesAToolBySpeedTimesTheScreenFractionWithinItsBounds) {
  StartOn(0);
  WaitFor(Driller(), "the drill");
  engine::Screen::SetSize(1000, 1000);
  auto* driller = Driller();
  const engine::Vector3 start = driller->transform()->position();
  const float speed = driller->_speed;
  struct Case {
    const char* name;
    float dx, dy;
    engine::Vector3 expected;
  };
  const Case cases[] = {
      {"100 px right", 100, 0, start + engine::Vector3(speed * 0.1f, 0, 0)},
      {"100 px up", 0, 100, start + engine::Vector3(speed * 0.1f, 0, speed * 0.1f)},
      {"far right", 100000, 0, engine::Vector3(driller->_maxX, start.y, start.z + speed * 0.1f)},
      {"far down", 0, -100000, engine::Vector3(driller->_maxX, start.y, driller->_minZ)},
      {"far left and up", -100000, 100000, engine::Vector3(driller->_minX, start.y, driller->_maxZ)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    driller->OnDrag(DragBy(c.dx, c.dy));
    const engine::Vector3 at = driller->transform()->position();
    EXPECT_NEAR(at.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(at.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(at.z, c.expected.z, 1e-4f);
  }
}

TEST_F(FootprintDetectorFixture, LastPieceCompletesStageOneOnceAndAFlownPieceIsIgnored) {
  StartOn(1);
  WaitFor(Driller(), "the drill");
  const auto& pieces = Rock()->_rockPieceBehaviours;
  ASSERT_GE(pieces.size(), 2u);
  auto trigger = [](FootprintDetectorRockPieceBehaviour* piece) { return piece->GetComponent<engine::Collider>(); };
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    Driller()->OnTriggerEnter(trigger(pieces[i].Get()));
    EXPECT_FALSE(pieces[i]->IsEnable);
  }
  Advance(0.5);
  EXPECT_EQ(Rock()->DestroyedRockCount(), static_cast<int>(pieces.size()) - 1);
  EXPECT_FALSE(Has("stage true")) << "not before the last piece";
  // A flown piece met again does not fly or count again.
  Driller()->OnTriggerEnter(trigger(pieces[0].Get()));
  Advance(0.5);
  EXPECT_EQ(Rock()->DestroyedRockCount(), static_cast<int>(pieces.size()) - 1);
  EXPECT_FALSE(Has("stage true"));
  Driller()->OnTriggerEnter(trigger(pieces.back().Get()));
  Advance(0.5);
  EXPECT_EQ(ContractTexts(), (std::vector<std::string>{"score 40", "stage true"}));
  EXPECT_FALSE(Driller()->IsActive()) << "the drill leaves";
  EXPECT_NEAR(Driller()->transform()->localScale().x, 0, 1e-4f);
  ASSERT_TRUE(AdvanceUntil([this] { return Brush()->IsActive(); }, 1)) << "the brush enters";
}

TEST_F(FootprintDetectorFixture, BrushPaintsWhilePressedAndCountsPastTheFinishValueOnce) {
  StartOn(0);
  DrillAll();
  auto* counter = Rock()->_changeCounter.Get();
  EXPECT_EQ(counter->changedCount(), 0);
  EXPECT_FALSE(Brush()->_painterParent->activeSelf());
  // Pressed and moved along the print: the painting brush shows and paints.
  Touches().Press(0, Centre());
  Frames(2);
  EXPECT_TRUE(Brush()->_painterParent->activeSelf());
  EXPECT_TRUE(Brush()->CheckCounter());
  EXPECT_TRUE(Brush()->_animator->GetBool(FootprintDetectorBrushController::BrushingParameter));
  Touches().MoveOver(0, Centre() + engine::Vector2(0, 200), 0.6f);
  Advance(0.7);
  const int painted = counter->changedCount();
  EXPECT_GT(painted, 0);
  int transients = 0;
  for (const auto& call : engine::Haptics::calls()) transients += call.operation == "Transient" ? 1 : 0;
  EXPECT_GE(transients, 1) << "the brushing clip taps transient haptics";
  // Released: the painting brush hides and the count stands still.
  Touches().Release(0);
  Frames(2);
  EXPECT_FALSE(Brush()->_painterParent->activeSelf());
  EXPECT_FALSE(Brush()->CheckCounter());
  Advance(0.3);
  EXPECT_EQ(counter->changedCount(), painted);
  // Equal to the finish value: nothing; one below it: stage two, once.
  Rock()->_paintCountFinishValue = static_cast<float>(painted);
  Rock()->CheckPaintCounter();
  EXPECT_FALSE(Rock()->Stage2Completed());
  EXPECT_EQ(journal.Count("stage true"), 1u);
  Rock()->_paintCountFinishValue = static_cast<float>(painted - 1);
  Rock()->CheckPaintCounter();
  Rock()->CheckPaintCounter();
  Frames(2);
  EXPECT_TRUE(Rock()->Stage2Completed());
  EXPECT_EQ(journal.Count("stage true"), 2u);
  EXPECT_EQ(journal.Count("score 40"), 2u);
  EXPECT_FALSE(Brush()->IsActive());
  ASSERT_TRUE(AdvanceUntil([this] { return !Brush()->gameObject()->activeSelf(); }, 1)) << "the brush leaves";
}

TEST_F(FootprintDetectorFixture, AuthoredFinishValueIsAboutSixtyPercentOfThePrintAndReachableWithinTheBrushBounds) {
  StartOn(2);
  auto* paintable = Rock()->_changeCounter->paintableTexture.Get();
  ASSERT_TRUE(paintable->Prepare());
  const float share = Rock()->_paintCountFinishValue / static_cast<float>(paintable->paintableCount());
  EXPECT_GT(share, 0.55f);
  EXPECT_LT(share, 0.65f);
  Player()->Play(Game(), true);
  ASSERT_TRUE(AdvanceUntil([this] { return Rock()->Stage2Completed(); }, 30)) << journal.Joined();
  EXPECT_GT(static_cast<float>(Rock()->_changeCounter->changedCount()), Rock()->_paintCountFinishValue);
}

}  // namespace
}  // namespace footprintdetectortest
