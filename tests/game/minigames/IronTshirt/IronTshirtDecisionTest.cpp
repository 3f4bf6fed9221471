// The decisions on the shirts through the real host and contract: per customer the stage, +40
// when right, the walk-off side and the reaction (a wrong call keeps the customer); every
// customer called right finishes after 1 s, about 2.4 s after the last press; a wrong call on
// the second customer costs 80 and opens the popup 2.6 s after the press; one decision per
// customer; each level won and lost by the game's own player, and across a pause.
#include <gtest/gtest.h>

#include "game/minigames/MiniGameAuthoring.h"
#include "game/minigames/MiniGames.h"
#include "tests/game/minigames/IronTshirt/IronTshirtFixture.h"

namespace irontshirttest {
namespace {

// The walk-off side follows the call and not the truth: calling real gives left, calling fake
// gives right. The reaction does depend on both, with a "_False" ending when the call was wrong.
struct CallCase {
  const char* name;
  int level;
  bool callFake;  // on the level's first customer
  std::vector<std::string> outcome;
  bool walksLeft;
  const char* reaction;
  bool failed;
};

class IronTshirtCalls : public IronTshirtFixture, public ::testing::WithParamInterface<CallCase> {};

// The reaction is read just after the camera move, 0.1 s past CameraSeconds. The position is noted
// at that point and compared 1.8 s later, which separates a customer who walked off from one who
// stayed.
TEST_P(IronTshirtCalls, TheStageScoreWalkOffAndReactionFollowTheCall) {
  const auto& c = GetParam();
  Start(c.level);
  Serve(0, c.callFake);
  Advance(IronTshirtLevelManager::CameraSeconds + 0.1);
  EXPECT_EQ(CustomerState(0), c.reaction);
  EXPECT_EQ(Customer(0)->Failed, c.failed);
  EXPECT_EQ(Customer(0)->_isLeft, c.walksLeft);
  // The target is set for a wrong call as well, so it cannot be used to tell whether the customer
  // will leave; Failed decides that.
  EXPECT_EQ(Customer(0)->_target.Get(), c.walksLeft ? Level()->_customerLeftTarget.Get() : Level()->_customerRightTarget.Get());
  const auto stood = Customer(0)->transform()->position();
  Advance(1.8);
  const auto now = Customer(0)->transform()->position();
  if (c.failed) {
    EXPECT_NEAR(glm::distance(now, stood), 0.0f, 1e-4f) << "a wrongly called customer stays";
  } else {
    EXPECT_NEAR(glm::distance(now, Customer(0)->_target->position()), 0.0f, 1e-3f) << "walked off";
  }
  auto outcome = Outcome(false);
  // Cuts off whatever the contract heard after the entries this case is about. The smaller size is
  // taken so that a short outcome is not padded with empty strings and still shows up as a
  // mismatch.
  outcome.resize(std::min(outcome.size(), c.outcome.size()));
  EXPECT_EQ(outcome, c.outcome) << ContractJoined();
}

// Level 0 opens with a real shirt and level 1 with a fake one, so two levels and two calls cover
// the four combinations.
INSTANTIATE_TEST_SUITE_P(
    RealOrFakeCalledRealOrFake, IronTshirtCalls,
    ::testing::Values(CallCase{"RealCalledReal", 0, false, {"stage true", "score 40"}, true, "Happy", false},
                      CallCase{"FakeCalledFake", 1, true, {"stage true", "score 40"}, false, "Sad", false},
                      CallCase{"RealCalledFake", 0, true, {"stage false"}, false, "Sad_False", true},
                      CallCase{"FakeCalledReal", 1, false, {"stage false"}, true, "Happy_False", true}),
    [](const auto& info) { return std::string(info.param.name); });

class IronTshirtLevels : public IronTshirtFixture, public ::testing::WithParamInterface<int> {};

// The sheet holds true for a fake shirt, which is also what Serve expects as its call, so passing
// sheet[i] along answers each customer rightly.
TEST_P(IronTshirtLevels, EveryCustomerCalledRightFinishesAboutTwoPointFourSecondsAfterTheLastPress) {
  Start(GetParam());
  const auto& sheet = IronTshirtLevelSheet(GetParam());
  double last = -1;
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < sheet.size(); ++i) {
    // Serve returns the time of its tap, so after the loop this holds the last press, from which
    // the finish is measured.
    last = Serve(i, sheet[i]);
    expected.insert(expected.end(), {"stage true", "score 40"});
  }
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 6)) << ContractJoined();
  // Three frames, 0.05 s, are allowed for the steps that land on frame boundaries.
  EXPECT_NEAR(TimeOf("finish true") - last, IronTshirtLevelManager::CameraSeconds + IronTshirtLevelManager::NextDelay, 3 * Frame);
  expected.insert(expected.end(), {"finish true", "score 50", "finish delay"});
  // The finish delay is handed over as a number of its own, so the list ends in a plain "finish
  // delay" without a value.
  EXPECT_EQ(OutcomeWithDelay(IronTshirtMinigameManager::FinishDelay), expected) << ContractJoined();
}

// The expected list grows with the level's sheet: two customers give two pairs of stage and score,
// then the three finish entries, seven in all.
TEST_P(IronTshirtLevels, ThePlayerWinsEveryCustomer) {
  Start(GetParam());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  std::vector<std::string> expected;
  for (std::size_t i = 0; i < IronTshirtLevelSheet(GetParam()).size(); ++i) expected.insert(expected.end(), {"stage true", "score 40"});
  expected.insert(expected.end(), {"finish true", "score 50", "finish delay"});
  EXPECT_EQ(OutcomeWithDelay(1), expected) << ContractJoined();
}

// The player answers rightly until the last customer, so the failure comes after the earlier
// scores have been earned.
TEST_P(IronTshirtLevels, ThePlayerLosesOnTheLastCustomer) {
  Start(GetParam());
  ASSERT_TRUE(PlayToEnd(false));
  std::vector<std::string> expected;
  // Stops one customer short, as the last one is the loss. Writing i + 1 < size avoids size() - 1,
  // which would wrap to a huge value for an empty sheet.
  for (std::size_t i = 0; i + 1 < IronTshirtLevelSheet(GetParam()).size(); ++i) expected.insert(expected.end(), {"stage true", "score 40"});
  expected.insert(expected.end(), {"stage false", "score -80", "second chance opening"});
  EXPECT_EQ(Outcome(), expected) << ContractJoined();
}

// Range leaves out its upper end, so the indices run from 0 to the last level.
INSTANTIATE_TEST_SUITE_P(AOaAndAOb, IronTshirtLevels, ::testing::Range(0, IronTshirtLevelCount));

class IronTshirtDecisionTest : public IronTshirtFixture {};

// The second press goes to the fake button, which would have been the right answer, so if it
// counted, the outcome would change.
TEST_F(IronTshirtDecisionTest, AWrongCallOnTheSecondCustomerCostsEightyAndOpensThePopupLater) {
  Start(0);
  Serve(0, false);
  const double pressed = Serve(1, false);  // the second shirt of AOa is fake
  // Gives the first press a frame to be handled before the second one arrives.
  Frames(1);
  Tap(Button(true));  // a second press for the same customer
  ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 4)) << ContractJoined();
  // The popup waits for three spans in a row: the camera move, the wait before the next customer,
  // and the popup's own delay.
  EXPECT_NEAR(TimeOf("second chance opening") - pressed,
              IronTshirtLevelManager::CameraSeconds + IronTshirtLevelManager::NextDelay + IronTshirtMinigameManager::PopupDelay, 3 * Frame);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "score 40", "stage false", "score -80", "second chance opening"}))
      << "the second press is ignored; " << ContractJoined();
  EXPECT_TRUE(Customer(1)->Failed);
  EXPECT_FALSE(Has("finish true"));
}

// Asks the shared level builder directly, since 5 % 2 = 1 must give the second template. The
// customer count is checked too, so that a right name on the wrong content would not pass.
TEST_F(IronTshirtDecisionTest, ALevelIndexBeyondTheTemplatesWrapsAround) {
  Start(0);
  auto* level = MiniGames::Authoring::InstantiateLevel<IronTshirtLevelManager>(Game()->_levelTemplates, 5, nullptr, "IronTshirt");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->gameObject()->name, "AOb") << "index 5 of 2 plays the second";
  EXPECT_EQ(level->_customerBehaviours.size(), IronTshirtLevelSheet(1).size());
  // This extra level was made without a parent beside the running one, so the test has to remove
  // it itself.
  engine::Destroy(level->gameObject());
}

// The pause begins 1 s after the press, inside the wait of about 2.4 s, and lasts longer than what
// is left of it. A timer that ran on through the pause would already have moved to the next
// customer.
TEST_F(IronTshirtDecisionTest, APauseDuringTheNextCustomersWaitDelaysItByThePause) {
  Start(0);
  const double pressed = Serve(0, false);
  Advance(1.0);
  constexpr double PauseSeconds = 5;
  Pause();
  Advance(PauseSeconds);
  EXPECT_EQ(Level()->_currentCustomerIndex, 0) << "no next customer while paused";
  Resume();
  ASSERT_TRUE(AdvanceUntil([this] { return Level()->_currentCustomerIndex == 1; }, 3));
  // Unscaled time keeps running during the pause, so the pause is taken off: about 7.4 s after the
  // press, less 5 s, leaves the usual 2.4 s.
  EXPECT_NEAR(engine::Time::unscaledTime() - pressed - PauseSeconds, IronTshirtLevelManager::CameraSeconds + IronTshirtLevelManager::NextDelay,
              3 * Frame);
  // The second shirt is fake, so this right call shows that the level still plays through to its
  // normal finish after a pause.
  Serve(1, true);
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 6)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(1), (std::vector<std::string>{"stage true", "score 40", "stage true", "score 40", "finish true", "score 50",
                                                           "finish delay"}))
      << ContractJoined();
}

// Ties the game's listing to the number of level templates, so adding a level without updating the
// record fails here.
TEST_F(IronTshirtDecisionTest, TheRecordListsTwoLevelsThatCanBeLost) {
  const auto* listed = MiniGames::FindMiniGame(GameData::MiniGameTypes::IronTshirt);
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->LevelCount, IronTshirtLevelCount);
  EXPECT_TRUE(listed->CanFail);
}

}  // namespace
}  // namespace irontshirttest
