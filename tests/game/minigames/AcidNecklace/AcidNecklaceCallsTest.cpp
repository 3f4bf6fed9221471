// The calls on the necklaces through the real host and contract: a right call scores 80 (a
// real necklace called Real makes the customer happy), a wrong one opens the second-chance
// popup a second later (a fake necklace called Real makes the customer sad first); two right
// calls bring the second necklace in and finish the game; one call per necklace; the rewarded
// customer stands in when its item is selected; the deactivation leaves the framework's tweens.
#include <gtest/gtest.h>

#include "game/framework/gamedata/GameDataManager.h"
#include "game/ui/panels/GamePanelUI.h"
#include "platform/engine/SettingsStore.h"
#include "tests/game/minigames/AcidNecklace/AcidNecklaceFixture.h"

namespace acidnecklacetest {
namespace {

using GameData::GameDataManager;

// One call and what must follow it. A null reaction means that the customer stays in the state
// held before the call; outcome lists only the entries after the call, not those of a necklace
// judged earlier to get there.
struct CallCase {
  int necklace;  // 0 is real, 1 fake
  Originality call;
  const char* reaction;
  std::vector<std::string> outcome;
  bool popup;
};

class AcidNecklaceCalls : public AcidNecklaceFixture, public ::testing::WithParamInterface<CallCase> {};

// Runs one row through the real buttons. For the fake necklace called Fake, the first necklace
// adds "score 80" to before, and the row's own "score 80", "finish true", "score 50" and "finish
// delay" follow it in the expected list.
TEST_P(AcidNecklaceCalls, ReactionScoreAndPopupFollowTheCall) {
  const auto& c = GetParam();
  Start();
  std::vector<std::string> before;
  // The fake necklace comes in only after a right call on the real one, so that call is made first
  // and its score goes in front of the expected outcome.
  if (c.necklace == 1) {
    Judge(0, Originality::Real);
    before = {"score 80"};
    Advance(1.2);  // the happy customer is back at rest
  }
  // Taken after the wait above; any earlier it could hold the first call's happy state, and a row
  // without a reaction would compare with the wrong one.
  const std::string restingState = CustomerState();
  const double calledAt = Judge(c.necklace, c.call);
  Frames(2);
  EXPECT_EQ(CustomerState(), c.reaction ? std::string(c.reaction) : restingState);
  EXPECT_TRUE(Controller(c.necklace)->Disposed());
  Advance(0.3);
  EXPECT_TRUE(ButtonsDown()) << "both buttons shrink after any call";
  if (c.popup) {
    ASSERT_TRUE(AdvanceUntil([this] { return Has("second chance opening"); }, 2)) << ContractJoined();
    // The call's time is read when the test sees the necklace disposed of, which can be a frame
    // late, hence the margin of two frames, about 0.033 seconds.
    EXPECT_NEAR(TimeOf("second chance opening") - calledAt, AcidNecklaceGameplayManager::PopupDelay, 2 * Frame);
  } else {
    // With the 0.3 seconds above this outlasts the popup's delay, so its absence means that it is
    // not coming.
    Advance(1.5);
    EXPECT_FALSE(Has("second chance opening"));
  }
  auto expected = before;
  expected.insert(expected.end(), c.outcome.begin(), c.outcome.end());
  EXPECT_EQ(OutcomeWithDelay(AcidNecklaceGameplayManager::FinishDelay), expected) << ContractJoined();
}

// Covers both necklaces with both calls. Only a call of Real moves the customer: happy for the
// real necklace, sad for the fake one.
INSTANTIATE_TEST_SUITE_P(
    RealOrFakeCalledRealOrFake, AcidNecklaceCalls,
    ::testing::Values(CallCase{0, Originality::Real, "Happy", {"score 80"}, false},
                      CallCase{0, Originality::Fake, nullptr, {"second chance opening"}, true},
                      CallCase{1, Originality::Fake, nullptr, {"score 80", "finish true", "score 50", "finish delay"}, false},
                      CallCase{1, Originality::Real, "Sad", {"second chance opening"}, true}),
    [](const auto& info) {
      return std::string(info.param.necklace == 0 ? "RealNecklace" : "FakeNecklace") + "Called" + ToString(info.param.call);
    });

class AcidNecklaceCallTest : public AcidNecklaceFixture {};

// Times the handover between the necklaces and the end of the game, each from the call that causes
// it.
TEST_F(AcidNecklaceCallTest, TwoRightCallsScoreOneSixtyAndFinishASecondAfterTheSecond) {
  Start();
  const double first = Judge(0, Originality::Real);
  auto* second = Controller(1);
  EXPECT_TRUE(second->Chain->activeSelf()) << "shown at once";
  // The second necklace is visible while it comes in but cannot be dragged until its controller is
  // switched on at arrival.
  EXPECT_FALSE(second->enabled());
  UntilLive(1);
  EXPECT_NEAR(engine::Time::unscaledTime() - first, AcidNecklaceGameplayManager::SecondInDelay + AcidNecklaceGameplayManager::SecondInSeconds,
              2 * Frame);
  EXPECT_NEAR(second->Chain->transform()->position().x, 0.0f, 1e-4f);
  EXPECT_FALSE(Controller(0)->Chain->activeSelf()) << "the first necklace has shrunk away";
  EXPECT_FALSE(Controller(0)->enabled());
  const double last = Judge(1, Originality::Fake);
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  // The finish is raised with the second call itself; what comes later is the finish delay, not
  // the result.
  EXPECT_NEAR(TimeOf("finish true") - last, 0, 2 * Frame);
  EXPECT_EQ(OutcomeWithDelay(1), (std::vector<std::string>{"score 80", "score 80", "finish true", "score 50", "finish delay"}))
      << "the 50 is the framework's end-of-game score; " << ContractJoined();
  // The index moves on with each right call, so 2 means both necklaces are done.
  EXPECT_EQ(Gameplay()->_index, 2);
}

TEST_F(AcidNecklaceCallTest, ATapOnTheOtherButtonWhileTheyShrinkDoesNothing) {
  Start();
  Judge(0, Originality::Real);
  Frames(1);
  auto* other = ButtonFor(Originality::Fake);
  // Guards the test's point: on a button already shrunk to zero a tap would prove nothing.
  ASSERT_GT(other->transform()->localScale().x, 0.0f) << "still on screen while it shrinks";
  // Both clicks are expected to go through, so it is the game that disregards them. Had the call
  // of Fake counted on this real necklace, the popup would have opened within the 1.5 seconds
  // below.
  EXPECT_TRUE(Click(other->_button.Get()));
  EXPECT_TRUE(Click(ButtonFor(Originality::Real)->_button.Get()));
  Advance(1.5);
  EXPECT_EQ(Outcome(false), (std::vector<std::string>{"score 80"})) << "one call, no popup; " << ContractJoined();
  EXPECT_EQ(Gameplay()->_index, 1);
  EXPECT_FALSE(Has("second chance opening"));
}

// The item states are stored before the start, because the customer is chosen as the game comes
// up. CustomerState reads the current customer's animator, so the happy state checked here is the
// rewarded customer's own.
TEST_F(AcidNecklaceCallTest, TheRewardedCustomerReactsWhenItsItemIsSelected) {
  const auto kind = GameData::MiniGameTypes::AcidNecklace;
  engine::SettingsStore::SetInt(GameDataManager::CastItemDataToString(kind, 0), static_cast<int>(GameData::ItemStatus::Unlock));
  engine::SettingsStore::SetInt(GameDataManager::CastItemDataToString(kind, 1), static_cast<int>(GameData::ItemStatus::Selected));
  Start();
  ASSERT_EQ(GameDataManager::GetSelectedRewardedItem(kind), 1);
  EXPECT_FALSE(Gameplay()->_customer->gameObject()->activeSelf());
  EXPECT_TRUE(Gameplay()->_rewardedCustomer->gameObject()->activeSelf());
  ASSERT_EQ(Gameplay()->_currentCustomer.Get(), Gameplay()->_rewardedCustomer.Get());
  Judge(0, Originality::Real);
  Frames(2);
  EXPECT_EQ(CustomerState(), "Happy");
  Advance(0.6);
  EXPECT_FLOAT_EQ(Gameplay()->_rewardedCustomer->_chainOG->transform()->localScale().x, AcidNecklaceCustomerBehaviour::WornScale)
      << "the rewarded customer wears the necklace";
  // The other customer's necklace stays at scale zero, so only one of them wears it.
  EXPECT_FLOAT_EQ(Gameplay()->_customer->_chainOG->transform()->localScale().x, 0.0f);
}

TEST_F(AcidNecklaceCallTest, TheDefaultCustomerStandsWithoutTheRewardedItem) {
  Start();
  EXPECT_TRUE(Gameplay()->_customer->gameObject()->activeSelf());
  EXPECT_FALSE(Gameplay()->_rewardedCustomer->gameObject()->activeSelf());
  EXPECT_EQ(Gameplay()->_currentCustomer.Get(), Gameplay()->_customer.Get());
}

// A tween on the framework's panel runs beside the game's own; cancelling every tween at
// deactivation would take it too.
TEST_F(AcidNecklaceCallTest, DeactivationCancelsOnlyThisGamesTweens) {
  Start();
  Judge(0, Originality::Real);
  auto* panel = scene->canvas.panel->gameObject();
  // Five seconds is far longer than the test needs, so this tween can be missing at the end only
  // if it was cancelled.
  const auto panelTween = engine::Tween::DelayedCall(panel, 5, [] {});
  // Proves that there is a running tween to cancel; otherwise the check after deactivation would
  // pass without meaning anything.
  ASSERT_TRUE(engine::Tween::IsTweening(Controller(1)->Chain.Get())) << "the second necklace is coming in";
  Game()->OnJustBeforeMiniGameDeActivated();
  EXPECT_FALSE(engine::Tween::IsTweening(Controller(1)->Chain.Get())) << "this game's tweens are cancelled";
  EXPECT_FALSE(engine::Tween::IsTweening(ButtonFor(Originality::Real)->gameObject()));
  EXPECT_TRUE(engine::Tween::IsTweening(panelTween.uniqueId())) << "the game panel's tween lives on";
}

}  // namespace
}  // namespace acidnecklacetest
