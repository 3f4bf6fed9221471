// Three faults of the described game, built soundly: the cancel of every tween at deactivation
// reaches only this game's objects (the game panel's tweens and the haptics window live on),
// one answer per stone (the other, shrinking button takes no decision), and a spectrum longer
// than its buffer is a content error shown at 400 points.
#include <gtest/gtest.h>

#include "game/framework/managers/VibrationManager.h"
#include "game/ui/panels/GamePanelUI.h"
#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/RadioactiveStone/RadioactiveStoneFixture.h"

namespace radioactivestonetest {
namespace {

using MiniGameSystem::Managers::VibrationManager;

class RadioactiveStoneFaultsTest : public RadioactiveStoneFixture {};

TEST_F(RadioactiveStoneFaultsTest, DeactivationCancelsOnlyThisGamesTweens) {
  StartAuthored();
  Analyse(0);
  auto* panel = scene->canvas.panel->gameObject();
  // A pending call on an object outside the game. No frame is run before the checks, so its 5 s
  // cannot run out; it is looked up by its own id because the panel may carry other tweens.
  const auto panelTween = engine::Tween::DelayedCall(panel, 5, [] {});
  ASSERT_TRUE(engine::Tween::IsTweening(Stone(0)->gameObject())) << "the analysed stone floats";
  engine::Haptics::ClearCalls();
  // Success opens the window in which a later kind is dropped. The Warning at the end proves the
  // window by what reaches the haptics, not just by the level.
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Success);
  Game()->OnJustBeforeMiniGameDeActivated();
  EXPECT_FALSE(engine::Tween::IsTweening(Stone(0)->gameObject())) << "this game's tweens are cancelled";
  EXPECT_FALSE(engine::Tween::IsTweening(Stone(0)->_stone->gameObject()));
  EXPECT_TRUE(engine::Tween::IsTweening(panelTween.uniqueId())) << "the game panel's tween lives on";
  EXPECT_EQ(VibrationManager::ActiveLevel(), VibrationManager::KindLevel) << "the haptics window lives on";
  VibrationManager::Vibrate(VibrationManager::HapticTypes::Warning);
  EXPECT_EQ(HapticCount(engine::HapticTypes::Warning), 0) << "dropped inside the window";
}

TEST_F(RadioactiveStoneFaultsTest, TheOtherShrinkingButtonTakesNoSecondDecision) {
  StartAuthored();
  Analyse(0);
  Decide(Radioactivity::True);  // kept, rightly
  auto* other = Gameplay()->_fakeButton.Get();
  // If the button had already shrunk away, the click below would prove nothing about a second
  // decision.
  ASSERT_GT(other->transform()->localScale().x, 0.0f) << "still on screen while it shrinks";
  ASSERT_TRUE(Click(other->_button.Get()));
  // Long enough for a second decision to show: blowing up this radioactive stone would kill the
  // customer at 0.35 s and open the popup at 1 s.
  AdvanceUntil([] { return false; }, 1.5);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"score 80", "stage true"})) << "one score, one Iterate; " << ContractJoined();
  EXPECT_TRUE(Stone(0)->gameObject()->activeSelf()) << "the kept stone was not blown up";
  EXPECT_EQ(Device()->RadioactiveStone, Stone(1));
}

struct LengthCase {
  int authored;
  int shown;
  bool error;
};

class RadioactiveStoneSpectrumLength : public RadioactiveStoneFixture, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(RadioactiveStoneSpectrumLength, ALengthAboveTheBufferIsAContentErrorShownAtFourHundred) {
  // The error is allowed for the lengths that fit as well, so the last check must also prove that
  // none was logged for them.
  AllowError("the spectrum's Length");
  StartOn({Radioactivity::True, Radioactivity::False}, GetParam().authored);
  Frames(2);
  auto* spectrum = Device()->_spectrumBehaviour.Get();
  EXPECT_EQ(spectrum->Length, GetParam().shown);
  EXPECT_EQ(spectrum->Line()->positionCount(), GetParam().shown);
  // The message must name the authored length, so 5000 is reported as 5000 and not as the 400
  // shown.
  EXPECT_EQ(log.ContainsError("the spectrum's Length " + std::to_string(GetParam().authored)), GetParam().error);
}

// 400 and 401 sit on either side of the limit: the first still fits the buffer and logs nothing,
// the second is cut by one point.
INSTANTIATE_TEST_SUITE_P(Lengths, RadioactiveStoneSpectrumLength,
                         ::testing::Values(LengthCase{150, 150, false}, LengthCase{400, 400, false}, LengthCase{401, 400, true},
                                           LengthCase{5000, 400, true}));

}  // namespace
}  // namespace radioactivestonetest
