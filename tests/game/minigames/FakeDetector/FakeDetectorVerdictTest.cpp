// The verdict at its boundaries: one drag event at the flick threshold decides nothing, one
// pixel more throws or takes; a release at half the screen height throws; the first verdict
// is the only one; a wrong verdict's loss reaches the money only with negative scores on.
#include <gtest/gtest.h>

#include "platform/engine/input/PointerRouter.h"
#include "tests/game/minigames/FakeDetector/FakeDetectorFixture.h"

namespace fakedetectortest {
namespace {


class FakeDetectorVerdictTest : public FakeDetectorFixture {
 protected:
  // The Sneaker level (real shoe) up to its decision stage.
  void ReachDecision() {
    // The level is the one the player has brought to its decision, so level is valid only after
    // this helper has run.
    StartOn(LevelIDs::Aa);
    FakeDetectorPlayer::Options options;
    options.stopBeforeVerdict = true;
    PlayToVerdict(options);
    // Drops the entries of the run-up, so the tests count only what the decision itself adds. The
    // subscription follows for the same reason.
    journal.Clear();
    level = Level();
    level->_objectBehaviour->OnDecide.Subscribe([this](bool thrown) { journal.Add(thrown ? "decided thrown" : "decided taken"); });
  }
  // Sends the whole distance in one move, so the game gets a single drag event of exactly dy
  // pixels. Without release the finger stays down, and the height at which it would lift can't
  // decide anything; that keeps the flick threshold apart from the release rule.
  void DragOnce(float dy, bool release = false) {
    const engine::Vector2 from(540, 960);
    Touches().Press(0, from);
    Touches().Move(0, from + engine::Vector2(0, dy));
    if (release) Touches().Release(0);
    Frames(4);
  }
  FakeDetectorLevelManager* level = nullptr;
};

// One drag, given relative to the threshold so that the cases hold whatever its value is.
struct FlickCase {
  const char* name;
  float sign;   // +1 up, -1 down
  float extra;  // pixels beyond the threshold
  const char* decided;  // null: nothing decided
};

class FlickThreshold : public FakeDetectorVerdictTest, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(FlickThreshold, OneDragEventDecidesPastTheThresholdOnly) {
  const auto& c = GetParam();
  ReachDecision();
  const float threshold = level->_objectBehaviour->_deltaAcceptValue;
  // If the threshold were no greater than the router's, a drag of that length might never arrive
  // as a drag, and the "nothing decided" cases would pass without testing the flick.
  ASSERT_GT(threshold, engine::PointerRouter::kDragThreshold) << "a threshold drag must pass the router's drag start";
  // The extra pixel is added before the sign, so it lengthens the drag both ways: with a threshold
  // of T, the down case with extra 1 moves by -(T + 1).
  DragOnce(c.sign * (threshold + c.extra));
  if (c.decided) {
    EXPECT_EQ(journal.Count(c.decided), 1u) << journal.Joined();
  } else {
    // Neither verdict may be heard, and the shoe must still be open to one.
    EXPECT_EQ(journal.Count("decided thrown") + journal.Count("decided taken"), 0u) << journal.Joined();
    EXPECT_FALSE(level->_objectBehaviour->IsFinished());
  }
}

INSTANTIATE_TEST_SUITE_P(Verdict, FlickThreshold,
                         ::testing::Values(FlickCase{"UpAtTheThreshold", 1, 0, nullptr}, FlickCase{"UpOnePixelMore", 1, 1, "decided thrown"},
                                           FlickCase{"DownAtTheThreshold", -1, 0, nullptr},
                                           FlickCase{"DownOnePixelMore", -1, 1, "decided taken"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReleaseCase {
  const char* name;
  float y;
  const char* decided;
};

class ReleaseHeight : public FakeDetectorVerdictTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseHeight, HalfTheScreenHeightThrows) {
  const auto& c = GetParam();
  ReachDecision();
  // A tap has no vertical travel, so only the height of the release counts. The bound is
  // inclusive: y = 960 throws and 959 takes.
  Touches().Tap(engine::Vector2(540, c.y));
  Frames(4);
  EXPECT_EQ(journal.Count(c.decided), 1u) << journal.Joined();
}

INSTANTIATE_TEST_SUITE_P(Verdict, ReleaseHeight,
                         ::testing::Values(ReleaseCase{"ExactlyHalf", 960, "decided thrown"}, ReleaseCase{"JustBelowHalf", 959, "decided taken"},
                                           ReleaseCase{"Top", 1900, "decided thrown"}, ReleaseCase{"Bottom", 20, "decided taken"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The downward drag ends at 960 - 60 = 900 and takes the shoe. The tap at 1800 and the upward drag
// to 1040 would each throw an undecided shoe, so a count of zero throws shows that later gestures
// are ignored.
TEST_F(FakeDetectorVerdictTest, TheFirstVerdictIsTheOnlyOne) {
  ReachDecision();
  DragOnce(-60, true);
  Touches().Tap(engine::Vector2(540, 1800));
  Frames(4);
  DragOnce(80, true);
  EXPECT_EQ(journal.Count("decided taken"), 1u);
  EXPECT_EQ(journal.Count("decided thrown"), 0u) << journal.Joined();
  EXPECT_EQ(journal.Count("finish true"), 1u) << "taking the real shoe is right";
}

TEST_F(FakeDetectorVerdictTest, WrongVerdictCostsEightyOnlyWithNegativeScoresOn) {
  // Set before the level starts, so the whole round runs with it on.
  GameConfig::SetNegativeScoreEnabled(true);
  ReachDecision();
  // Read at the decision, so whatever the session held or gained up to here is in the baseline.
  const int money = LevelManager::Session.Score();
  // With less than 80 the loss would take the total below zero, and the exact difference below
  // would test more than the cost.
  ASSERT_GE(money, 80);
  DragOnce(60, true);  // throwing the real shoe
  EXPECT_EQ(journal.Count("score -80"), 1u) << journal.Joined();
  EXPECT_EQ(LevelManager::Session.Score(), money - 80);
  // The loss is kept as a negative amount, with the same sign as the score change.
  EXPECT_EQ(Game()->LostMoney(), -80);
}

}  // namespace
}  // namespace fakedetectortest
