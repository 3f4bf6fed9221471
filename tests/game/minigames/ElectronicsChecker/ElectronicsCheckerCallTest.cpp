// The call through the real host and contract: a right call finishes after 1.2 s; a taken
// fake makes the customer cheer and a thrown real hits it (heavy impact, "Sad"), and both
// open the second chance 1 s later with no score; a flick must exceed the threshold in one
// drag event; a tap decides by where the finger lifts; the customer reacts once.
#include <gtest/gtest.h>

#include "platform/engine/input/PointerRouter.h"
#include "platform/engine/input/TouchScript.h"
#include "tests/game/minigames/ElectronicsChecker/ElectronicsCheckerFixture.h"

namespace electronicscheckertest {
namespace {

// Plays levels to a right or wrong call, then looks closely at the gesture that makes the call.
// The level suite lets the bench play to the end and checks the finish, haptics and customer. The
// other tests go through ReachDecision, which scans and feels each hint and then clears the
// journal and the haptics, so what they count comes from their own gesture. Watch has to follow
// it, since it needs the level's device and writes the decisions to that same journal.
struct LevelCase {
  const char* name;
  int level;
  bool success;
};

class ElectronicsCheckerLevels : public ElectronicsCheckerFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(ElectronicsCheckerLevels, ThePlayersCallEndsTheLevel) {
  const auto& c = GetParam();
  StartOn(c.level);
  const bool fake = Device()->IsFake;
  ASSERT_TRUE(PlayToEnd(c.success)) << journal.Joined();
  for (const auto& hint : Device()->HintBehaviours) EXPECT_TRUE(hint->IsXrayed && hint->IsFound);
  EXPECT_FALSE(Has("stage true") || Has("stage false")) << ContractJoined();
  if (c.success) {
    ExpectWon();
    EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1);
    // A win is fully checked here; the rest holds for a lost level.
    return;
  }
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"second chance opening"}));
  // The limit lies far beyond the time of any entry, so a score at any moment fails the test.
  ExpectNoScoreBefore(1e9);
  EXPECT_FALSE(Has("finish true"));
  EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
  const auto failures = HapticTimes(engine::HapticTypes::Failure);
  // This must stop the test on a mismatch, because front() on an empty list is undefined.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NEAR(TimeOf("second chance opening") - failures.front(), 1.0, 0.05);
  // A taken fake cheers the customer; a thrown real hits it.
  EXPECT_EQ(CustomerState(), fake ? "Happy" : "Sad");
  EXPECT_EQ(HapticCount(engine::HapticTypes::HeavyImpact), fake ? 0 : 1);
}

// Level 0 holds a real device, levels 1 and 2 a fake, so both wrong calls occur: the real one
// thrown and the fake one taken.
INSTANTIATE_TEST_SUITE_P(EveryLevel, ElectronicsCheckerLevels,
                         ::testing::Values(LevelCase{"RealWon", 0, true}, LevelCase{"RealLost", 0, false}, LevelCase{"FakeWon", 1, true},
                                           LevelCase{"FakeLost", 1, false}, LevelCase{"OneHintFakeWon", 2, true},
                                           LevelCase{"OneHintFakeLost", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class ElectronicsCheckerCall : public ElectronicsCheckerFixture {
 protected:
  void Watch() {
    Device()->OnDecide.Subscribe([this](bool thrown) { journal.Add(thrown ? "decided thrown" : "decided taken"); });
  }
  // A single Move carries the whole distance, so it reaches the device as one drag event and not
  // as a sum of small ones. The finger stays down, and the caller must release it.
  void DragOnce(float dy) {
    Touches().Press(0, Middle);
    Touches().Move(0, Middle + engine::Vector2(0, dy));
    Frames(4);
  }
  static engine::TouchScript& Touches() { return engine::TouchScript::Get(); }
};

// The drag is sign * (threshold + extra) pixels, positive being up. A null decided means that no
// decision may come.
struct FlickCase {
  const char* name;
  float sign;
  float extra;
  const char* decided;
};

class ElectronicsCheckerFlick : public ElectronicsCheckerCall, public ::testing::WithParamInterface<FlickCase> {};

// The comparison is strict: a drag of exactly the threshold leaves the device undecided, and one
// pixel more throws it upward or takes it downward.
TEST_P(ElectronicsCheckerFlick, OneDragEventDecidesPastTheThresholdOnly) {
  const auto& c = GetParam();
  ReachDecision(0);
  Watch();
  const float threshold = Device()->_deltaAcceptValue;
  // A shorter drag would not count as a drag for the router, and the cases at the threshold would
  // then pass without testing the device.
  ASSERT_GT(threshold, engine::PointerRouter::kDragThreshold) << "a threshold drag must pass the router's drag start";
  DragOnce(c.sign * (threshold + c.extra));
  if (c.decided) {
    EXPECT_EQ(journal.Count(c.decided), 1u) << journal.Joined();
  } else {
    EXPECT_EQ(journal.Count("decided thrown") + journal.Count("decided taken"), 0u) << journal.Joined();
    EXPECT_FALSE(Device()->IsFinished());
  }
  // The finger lifts after the checks, so that nothing the release does can enter the counts.
  Touches().Release(0);
  Frames(2);
}

INSTANTIATE_TEST_SUITE_P(Call, ElectronicsCheckerFlick,
                         ::testing::Values(FlickCase{"UpAtTheThreshold", 1, 0, nullptr}, FlickCase{"UpOnePixelMore", 1, 1, "decided thrown"},
                                           FlickCase{"DownAtTheThreshold", -1, 0, nullptr},
                                           FlickCase{"DownOnePixelMore", -1, 1, "decided taken"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReleaseCase {
  const char* name;
  float y;
  const char* decided;
};

class ElectronicsCheckerReleaseHeight : public ElectronicsCheckerCall, public ::testing::WithParamInterface<ReleaseCase> {};

// Height is measured from the bottom and half belongs to the throw: 960 throws, 959 takes.
TEST_P(ElectronicsCheckerReleaseHeight, HalfTheScreenHeightThrows) {
  const auto& c = GetParam();
  ReachDecision(0);
  Watch();
  Tap(engine::Vector2(540, c.y));
  Frames(2);
  EXPECT_EQ(journal.Count(c.decided), 1u) << journal.Joined();
}

INSTANTIATE_TEST_SUITE_P(Call, ElectronicsCheckerReleaseHeight,
                         ::testing::Values(ReleaseCase{"ExactlyHalf", 960, "decided thrown"}, ReleaseCase{"JustBelowHalf", 959, "decided taken"},
                                           ReleaseCase{"Top", 1900, "decided thrown"}, ReleaseCase{"Bottom", 20, "decided taken"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 0's device is real, so throwing it is the wrong call and leads to the hit. ReachDecision
// cleared the haptics, so the first heavy impact found belongs to this throw.
TEST_F(ElectronicsCheckerCall, AThrownDeviceHitsTheCustomerWithinASecond) {
  ReachDecision(0);
  Tap(engine::Vector2(540, 1500));
  const double thrownAt = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([this] { return HapticCount(engine::HapticTypes::HeavyImpact) > 0; }, 1)) << "no hit";
  EXPECT_LT(engine::Time::unscaledTime() - thrownAt, 1.0);
  EXPECT_EQ(CustomerState(), "Sad");
}

TEST_F(ElectronicsCheckerCall, TheFirstCallIsTheOnlyOneAndTheCustomerReactsOnce) {
  ReachDecision(1);  // a fake: taking it is wrong, the customer cheers
  Watch();
  Tap(engine::Vector2(540, 300));
  Frames(2);
  // After the device is taken, an upward drag and a tap above half both try the opposite call;
  // neither may add a decision.
  DragOnce(80);
  Touches().Release(0);
  Tap(engine::Vector2(540, 1800));
  // The second chance opens 1 s after the failure, so 1.5 s is enough for it to appear, and for a
  // repeated one to show in the count.
  Advance(1.5);
  EXPECT_EQ(journal.Count("decided taken"), 1u) << journal.Joined();
  EXPECT_EQ(journal.Count("decided thrown"), 0u) << journal.Joined();
  EXPECT_EQ(CustomerState(), "Happy");
  EXPECT_TRUE(Level()->_customerBehaviour->IsFinished());
  // Asks the customer directly for the other reaction, past the device, to show that the customer
  // itself keeps its first one.
  Level()->_customerBehaviour->PlayAnim(AnimStates::Sad);
  Frames(2);
  EXPECT_EQ(CustomerState(), "Happy") << "a cheering customer stays happy";
  EXPECT_EQ(journal.Count("second chance opening"), 1u) << journal.Joined();
}

}  // namespace
}  // namespace electronicscheckertest
