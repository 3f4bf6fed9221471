// The calls on a fitted earpod through the real host and contract: Fake on a fake sound sends
// the earpod away and play goes on; Real on a real sound scores 80, turns the box's clip on and
// finishes 0.25 s later; a wrong call opens the second-chance popup at once (Real on a fake
// sound also sends the earpod away). One call per fit; the deactivation leaves the
// framework's tweens; each level is won and lost by the game's own player; a pause freezes it.
#include <gtest/gtest.h>

#include "game/minigames/MiniGames.h"
#include "game/ui/panels/GamePanelUI.h"
#include "tests/game/minigames/EarpodTester/EarpodTesterFixture.h"

namespace earpodtestertest {
namespace {

// One row is a sound and a button pressed on it. The outcome lists the expected contract entries
// in order; it stays empty when play simply goes on, and a last entry of "finish delay" also tells
// the test to wait for that report.
struct CallCase {
  const char* name;
  // Selects the earpod as well: false calls earpod 0, true calls earpod 1 after earpod 0 has been
  // called Fake.
  bool soundsReal;
  Originality call;
  bool sentAway;
  bool popup;
  std::vector<std::string> outcome;
};

class EarpodTesterCalls : public EarpodTesterFixture, public ::testing::WithParamInterface<CallCase> {};

// The checks follow the clock from the call: 0.1 s in for the selection and the popup, 0.5 s in
// for the earpod, the box and the buttons, then the whole outcome.
TEST_P(EarpodTesterCalls, TheCallSendsAwayScoresOrOpensThePopup) {
  const auto& c = GetParam();
  Start();
  int fitted = 0;
  // The real sound is on the second earpod, so the first has to be answered correctly before it
  // can be fitted. That first call adds nothing to the outcome, which is why the real rows do not
  // mention it.
  if (c.soundsReal) {
    FitAndCall(0, Originality::Fake);
    fitted = 1;
  }
  const double calledAt = FitAndCall(fitted, c.call);
  auto* earpod = Earpod(fitted);
  Advance(0.1);
  EXPECT_TRUE(Gameplay()->_touchSelection->enabled()) << "the selection is back after any call";
  if (c.popup) {
    ASSERT_TRUE(Has("second chance opening")) << ContractJoined();
    EXPECT_NEAR(TimeOf("second chance opening") - calledAt, 0, 2 * Frame) << "at once";
  }
  // Gives the earpod time to reach its outside position and be switched off; an earpod that is not
  // sent away must still be active by then.
  Advance(0.4);
  EXPECT_EQ(!earpod->gameObject()->activeSelf(), c.sentAway);
  if (c.sentAway) {
    EXPECT_FLOAT_EQ(earpod->transform()->position().x, EarpodsController::MoveOutX);
  }
  EXPECT_EQ(Gameplay()->_earpodBox->enabled(), c.soundsReal && c.call == Originality::Real);
  EXPECT_TRUE(ButtonsDown());
  // The conditional covers the whole && expression, so rows without a closing "finish delay" pass
  // at once instead of waiting up to 4 s. The empty check comes first because back() on an empty
  // vector is undefined.
  ASSERT_TRUE(AdvanceUntil([&c, this] { return !c.outcome.empty() && c.outcome.back() == "finish delay" ? FinishDelay() >= 0 : true; }, 4));
  EXPECT_EQ(OutcomeWithDelay(EarpodTesterGameplayManager::FinishDelay), c.outcome) << ContractJoined();
  if (Has("finish true")) {
    EXPECT_NEAR(TimeOf("finish true") - calledAt, EarpodTesterGameplayManager::WinDelay, 2 * Frame);
  }
}

INSTANTIATE_TEST_SUITE_P(
    SoundAndCall, EarpodTesterCalls,
    ::testing::Values(CallCase{"FakeSoundCalledFake", false, Originality::Fake, true, false, {}},
                      CallCase{"FakeSoundCalledReal", false, Originality::Real, true, true, {"second chance opening"}},
                      CallCase{"RealSoundCalledReal", true, Originality::Real, false, false, {"score 80", "finish true", "score 50", "finish delay"}},
                      CallCase{"RealSoundCalledFake", true, Originality::Fake, false, true, {"second chance opening"}}),
    [](const auto& info) { return std::string(info.param.name); });

class EarpodTesterCallTest : public EarpodTesterFixture {};

// The second earpod was just called, while the left one hangs on the customer, so both scales are
// checked separately.
TEST_F(EarpodTesterCallTest, TheWinVanishesBothEarpodsOfTheCustomer) {
  Start();
  FitAndCall(0, Originality::Fake);
  FitAndCall(1, Originality::Real);
  Advance(0.3);
  EXPECT_FLOAT_EQ(Earpod(1)->transform()->localScale().x, 0.0f);
  EXPECT_FLOAT_EQ(Gameplay()->_customer->EarpodLeft->transform()->localScale().x, 0.0f);
}

// One frame after the call the buttons still have a size and can be clicked, so the game itself
// has to ignore the presses. An index of 1 shows that the first call alone moved play on.
TEST_F(EarpodTesterCallTest, ATapOnTheOtherButtonWhileTheyShrinkDoesNothing) {
  Start();
  FitAndCall(0, Originality::Fake);
  Frames(1);
  auto* other = ButtonFor(Originality::Real);
  ASSERT_GT(other->transform()->localScale().x, 0.0f) << "still on screen while it shrinks";
  EXPECT_TRUE(Click(other->_button.Get()));
  EXPECT_TRUE(Click(ButtonFor(Originality::Fake)->_button.Get()));
  Advance(1);
  EXPECT_EQ(Outcome(false), std::vector<std::string>{}) << "no popup, no score; " << ContractJoined();
  EXPECT_EQ(Gameplay()->_index, 1);
}

TEST_F(EarpodTesterCallTest, DeactivationCancelsOnlyThisGamesTweens) {
  Start();
  FitAndCall(0, Originality::Fake);
  auto* panel = scene->canvas.panel->gameObject();
  // A tween owned by an object outside the game, long enough to be still running at the last
  // check. Cancelling every tween instead of the game's own would end it too.
  const auto panelTween = engine::Tween::DelayedCall(panel, 5, [] {});
  // Without a camera tween running beforehand, finding none after the deactivation would prove
  // nothing.
  ASSERT_TRUE(engine::Tween::IsTweening(Camera()->gameObject())) << "the camera moves back";
  Game()->OnJustBeforeMiniGameDeActivated();
  EXPECT_FALSE(engine::Tween::IsTweening(Camera()->gameObject())) << "this game's tweens are cancelled";
  EXPECT_FALSE(engine::Tween::IsTweening(Earpod(0)->gameObject()));
  EXPECT_TRUE(engine::Tween::IsTweening(panelTween.uniqueId())) << "the game panel's tween lives on";
}

class EarpodTesterLevels : public EarpodTesterFixture, public ::testing::WithParamInterface<int> {};

// The parameter is the level index. The right Fake call leaves no entry, so the outcome begins
// with the score of the Real call.
TEST_P(EarpodTesterLevels, ThePlayerWinsWithAFakeThenARealCall) {
  Start(GetParam());
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return FinishDelay() >= 0; }, 3)) << ContractJoined();
  EXPECT_EQ(OutcomeWithDelay(1.5), (std::vector<std::string>{"score 80", "finish true", "score 50", "finish delay"})) << ContractJoined();
  EXPECT_FALSE(Earpod(0)->gameObject()->activeSelf()) << "the first earpod was sent away";
}

TEST_P(EarpodTesterLevels, ThePlayerLosesByCallingTheFirstFitReal) {
  Start(GetParam());
  ASSERT_TRUE(PlayToEnd(false));
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"second chance opening"})) << ContractJoined();
  // Leaves time for a late finish to show up, since a lost game must not also report a win.
  Advance(2);
  EXPECT_FALSE(Has("finish true"));
}

// Range leaves out its end, so a count of 2 runs levels 0 and 1, and a larger count brings the
// added levels in.
INSTANTIATE_TEST_SUITE_P(ALaAndALb, EarpodTesterLevels, ::testing::Range(0, EarpodTesterLevelCount));

TEST_F(EarpodTesterCallTest, TheRecordListsTwoLevelsThatCanBeLost) {
  const auto* listed = MiniGames::FindMiniGame(GameData::MiniGameTypes::EarpodTester);
  ASSERT_NE(listed, nullptr);
  EXPECT_EQ(listed->LevelCount, EarpodTesterLevelCount);
  EXPECT_TRUE(listed->CanFail);
}

// A negative fitAt means that no fit has been reported yet. It must stay so through the 3 s pause,
// and the report must then come within the settling time that was left.
TEST_F(EarpodTesterCallTest, APauseWhileTheEarpodSettlesDelaysItsFitByThePause) {
  Start();
  ASSERT_TRUE(Take(0));
  CarryToEar(0);
  ASSERT_TRUE(AdvanceUntil([this] { return Earpod(0)->IsFit(); }, 3));
  const double fitStarted = engine::Time::unscaledTime();
  Release();
  const double pausedAt = engine::Time::unscaledTime();
  Pause();
  Advance(3);
  EXPECT_LT(fitAt, 0) << "no fit report while paused";
  Resume();
  const double resumedAt = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([this] { return fitAt >= 0; }, 2));
  EXPECT_GT(fitAt - resumedAt, 0) << "the settling went on after the pause";
  // Time settled before the pause is taken off the limit: if 0.1 s had passed, the report is due
  // within two settle periods less 0.1 s, plus three frames of slack. Measuring from the resume
  // keeps the pause itself out of the sum.
  EXPECT_LT(fitAt - resumedAt, 2 * EarpodsController::SettleSeconds - (pausedAt - fitStarted) + 3 * Frame);
  ASSERT_TRUE(AdvanceUntil([this] { return ButtonsUp(); }, 2));
}

}  // namespace
}  // namespace earpodtestertest
