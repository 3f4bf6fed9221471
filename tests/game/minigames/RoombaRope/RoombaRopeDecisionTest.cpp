// The call on the robot through the real host and contract: the customer's reaction by the
// answer and its rightness, stages (true, true, right), +80 in all for a right call or +40 and
// -80 with the popup 2 s after a wrong one, a second press ignored; each level won and lost by
// the game's own player; a pause while the buttons wait delays them by the pause.
#include <gtest/gtest.h>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/MiniGames.h"
#include "tests/game/minigames/RoombaRope/RoombaRopeFixture.h"

namespace roombaropetest {
namespace {

// The reaction's first word follows the call (Happy for real, Sad for fake) and its ending follows
// the rightness: level 0 called fake gives Sad_False. The rightness is written by hand for each
// case, so it has to agree with the level and callFake.
struct CallCase {
  const char* name;
  int level;  // AQa is real, AQb fake
  bool callFake;
  const char* reaction;
  bool right;
};

class RoombaRopeCalls : public RoombaRopeFixture, public ::testing::WithParamInterface<CallCase> {};

TEST_P(RoombaRopeCalls, TheReactionStagesAndScoresFollowTheCall) {
  const auto& c = GetParam();
  Start(c.level);
  ReadyToDrive();
  // Half a unit at 200 pixels a unit drags the finger 100 pixels along each axis. The first drive
  // reports the second "stage true" and must come before the wait for the buttons.
  DriveBy(engine::Vector3(0.5f, 0, 0.5f));
  UntilButtonsIn();
  // The time is read once the tap has returned, which is why the popup check below allows three
  // frames, 0.05 s.
  const double called = Call(c.callFake);
  Frames(1);
  // This presses the other button, so a second answer would add a stage and a score to the exact
  // lists below.
  Call(!c.callFake);  // a second press, ignored
  Frames(2);
  EXPECT_EQ(CustomerState(), c.reaction);
  EXPECT_FALSE(Robot()->IsEnabled());
  if (c.right) {
    ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
    // The first 40 comes with the last head seated and the second with the call, making the 80;
    // the 50 follows the finish and is not part of it.
    EXPECT_EQ(OutcomeWithDelay(RoombaRopeMinigameManager::FinishDelay),
              (std::vector<std::string>{"stage true", "score 40", "stage true", "stage true", "score 40", "finish true", "score 50",
                                        "finish delay"}))
        << ContractJoined();
  } else {
    ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 4)) << ContractJoined();
    EXPECT_NEAR(TimeOf("second chance opening") - called, RoombaRopeMinigameManager::PopupDelay, 3 * Frame);
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "score 40", "stage true", "stage false", "score -80", "second chance opening"}))
        << ContractJoined();
  }
}

INSTANTIATE_TEST_SUITE_P(RealOrFakeCalledRealOrFake, RoombaRopeCalls,
                         ::testing::Values(CallCase{"RealCalledReal", 0, false, "Happy_True", true},
                                           CallCase{"FakeCalledFake", 1, true, "Sad_True", true},
                                           CallCase{"RealCalledFake", 0, true, "Sad_False", false},
                                           CallCase{"FakeCalledReal", 1, false, "Happy_False", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class RoombaRopeLevels : public RoombaRopeFixture, public ::testing::WithParamInterface<int> {};

TEST_P(RoombaRopeLevels, ThePlayerWinsWithEightyInAll) {
  Start(GetParam());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 4)) << ContractJoined();
  // The delay is a literal 2 here, while the call test passes the manager's constant, so a change
  // to that constant has to be matched here.
  EXPECT_EQ(OutcomeWithDelay(2), (std::vector<std::string>{"stage true", "score 40", "stage true", "stage true", "score 40", "finish true",
                                                           "score 50", "finish delay"}))
      << ContractJoined();
}

TEST_P(RoombaRopeLevels, ThePlayerLosesWithTheWrongCall) {
  Start(GetParam());
  ASSERT_TRUE(PlayToEnd(false));
  // Unlike the win, nothing is awaited here: the popup must already be open when PlayToEnd
  // returns.
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "score 40", "stage true", "stage false", "score -80", "second chance opening"}))
      << ContractJoined();
}

INSTANTIATE_TEST_SUITE_P(AQaAndAQb, RoombaRopeLevels, ::testing::Range(0, RoombaRopeLevelCount));

class RoombaRopeDecisionTest : public RoombaRopeFixture {};

TEST_F(RoombaRopeDecisionTest, APauseBeforeTheButtonsDelaysThemByThePause) {
  Start(0);
  ReadyToDrive();
  // Read before the drag, so the 0.5 s of dragging counts in the elapsed time and has to fit in
  // the upper bound's 1.5 s of slack. Unscaled time runs on through the pause, hence the 4 in both
  // bounds.
  const double drove = engine::Time::unscaledTime();
  DriveBy(engine::Vector3(0.3f, 0, 0));
  Advance(1);
  Pause();
  Advance(4);
  EXPECT_FALSE(ButtonsIn());
  Resume();
  UntilButtonsIn();
  EXPECT_GT(engine::Time::unscaledTime() - drove, 4 + RoombaRopeLevelManager::ButtonsDelay);
  EXPECT_LT(engine::Time::unscaledTime() - drove, 4 + RoombaRopeLevelManager::ButtonsDelay + 1.5);
}

TEST_F(RoombaRopeDecisionTest, ALevelIndexBeyondTheTemplatesWraps) {
  Start(0);
  // 5 modulo 2 is 1, the second template. This level is an extra one beside the game's current
  // level, so the test destroys it itself.
  auto* level = MiniGames::Authoring::InstantiateLevel<RoombaRopeLevelManager>(Game()->_levelTemplates, 5, nullptr, "RoombaRope");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->gameObject()->name, "AQb") << "index 5 of 2 plays the second";
  engine::Destroy(level->gameObject());
}

TEST_F(RoombaRopeDecisionTest, TheRecordListsTwoLevelsThatCanBeLost) {
  const auto* listed = MiniGames::FindMiniGame(GameData::MiniGameTypes::RoombaRope);
  ASSERT_NE(listed, nullptr);
  // The per-level runs above take their range from the same constant, so the record and those runs
  // cover the same levels.
  EXPECT_EQ(listed->LevelCount, RoombaRopeLevelCount);
  EXPECT_TRUE(listed->CanFail);
}

}  // namespace
}  // namespace roombaropetest
