// The newspaper game's match and fill: the match table (stages differ: nothing at all; both
// world gaps within the snap distance: a match whatever the depth; just outside: none); the
// bar fills only while the match holds, a frame out hides it and the fill restarts from 0
// once the resets have run; a release in reach keeps filling; the letters shake on a match.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeNews/FakeNewsFixture.h"

namespace fakenewstest {
namespace {

constexpr double Frame = 1.0 / 60;
constexpr float Snap = 0.15f;

struct MatchCase {
  const char* name;
  bool sameStage;
  engine::Vector3 offset;  // from the template's mark to the place tested
  int raised;              // match events from the one test
  bool match;
};

class FakeNewsMatchTable : public FakeNewsFixture, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(FakeNewsMatchTable, ComparesWorldXAndYWithinTheSnapDistance) {
  const auto& c = GetParam();
  StartAuthored();
  Level()->_fakeTemp->Disable();  // the level's own frame tests stay out of the way
  auto* mark = Template()->GetLetterPlace().trs.Get();
  auto* point = engine::GameObject::Create("TestPlace");
  point->transform()->SetPosition(mark->position() + c.offset);
  const Stage mine = Template()->GetLetterPlace().stage;
  LetterPlace place{nullptr, point->transform(), c.sameStage ? mine : (mine == Stage::One ? Stage::Two : Stage::One)};
  int raised = 0;
  bool last = false;
  Template()->OnLetterMatch.Subscribe([&](bool m) {
    ++raised;
    last = m;
  });
  auto* paper = Paper(0);
  Template()->CheckIfMatch(place, Snap, paper);
  EXPECT_EQ(raised, c.raised);
  if (c.raised) {
    EXPECT_EQ(last, c.match);
  }
  EXPECT_EQ(paper->IsShaking(), c.raised && c.match);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FakeNewsMatchTable,
    ::testing::Values(MatchCase{"OnThePlace", true, {0, 0, 0}, 1, true},
                      MatchCase{"InsideBothAxes", true, {0.149f, -0.149f, 0}, 1, true},
                      MatchCase{"DepthIgnored", true, {0.1f, 0.1f, 5}, 1, true},
                      MatchCase{"JustOutsideOnX", true, {0.151f, 0, 0}, 1, false},
                      MatchCase{"JustOutsideOnY", true, {0, -0.151f, 0}, 1, false},
                      MatchCase{"StagesDifferOnThePlace", false, {0, 0, 0}, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeNewsFixture, TheBarFillsOnlyWhileTheMatchHolds) {
  StartAuthored();
  Advance(0.5);
  EXPECT_FALSE(Bar().IsFilling()) << "the template starts on no place";
  LayPart({0.05f, -0.05f, 0});
  Advance(0.6);
  // The resets still pending from the frames out of reach restart the fill within 0.15 s.
  EXPECT_NEAR(Bar().FillAmount(), (0.6f - Countdown::ShowSeconds) / 1.2f, 0.05f);
  EXPECT_FLOAT_EQ(BarScale(), 1);
  EXPECT_TRUE(Paper(0)->IsShaking());

  LayPart({1, 0, 0});  // one frame out of reach
  Frames(1);
  const double outAt = engine::Time::unscaledTime();
  EXPECT_FALSE(Paper(0)->IsShaking());
  LayPart({0, 0, 0});
  Frames(1);
  EXPECT_LT(BarScale(), 1) << "the bar hides";
  ASSERT_TRUE(AdvanceUntil([this] { return Bar().FillAmount() == 0 || Controller()->IsDisabled(); }, 1));
  EXPECT_NEAR(engine::Time::unscaledTime() - outAt, Countdown::ShowSeconds, 2 * Frame) << "cleared by the reset";
  EXPECT_FALSE(Controller()->IsDisabled());
  UntilPaperDone();
  EXPECT_NEAR(engine::Time::unscaledTime() - outAt, Countdown::ShowSeconds + 1.2, 3 * Frame) << "a fill from 0";
  EXPECT_TRUE(Paper(0)->IsShaking()) << "a finished paper's letters keep shaking";
}

TEST_F(FakeNewsFixture, AReleaseInReachKeepsFilling) {
  StartAuthored();
  PressArea();
  LayPart({0, 0, 0});
  const double matchedAt = engine::Time::unscaledTime();
  Advance(0.5);
  ASSERT_TRUE(Controller()->ShouldDrag()) << "opened under the finger";
  Release();
  EXPECT_FALSE(Controller()->IsSelected());
  UntilPaperDone();
  EXPECT_NEAR(engine::Time::unscaledTime() - matchedAt, Countdown::ShowSeconds + 1.2, 3 * Frame);
  EXPECT_TRUE(AdvanceUntil([this] { return Level()->PaperIndex() == 1; }, 1.5));
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true"}));
}

}  // namespace
}  // namespace fakenewstest
