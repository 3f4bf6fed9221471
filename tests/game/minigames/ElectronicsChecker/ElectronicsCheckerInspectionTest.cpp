// The two inspections: input before the device appears, in the switch-overs and after the
// call moves nothing; leaving a hint resets its progress (the scanner's weight back to 100 in
// 0.1 s, the feel restarting at 0); the lights close at the first felt hint only; the hint
// pointer shows 5 s after a press without a hint, is reset to 0.38 on a hint and rescheduled
// when the hands leave one; a pause mid-play still ends the level right.
#include <gtest/gtest.h>

#include "tests/game/minigames/ElectronicsChecker/ElectronicsCheckerFixture.h"

namespace electronicscheckertest {
namespace {

class ElectronicsCheckerInspection : public ElectronicsCheckerFixture {
 protected:
  float FillAmount(ElectronicsCheckerHiddenHintBehaviour* hint) const {
    return hint->_fillerAnimation->GetFloat(ElectronicsCheckerHiddenHintBehaviour::FillAmountParameter);
  }
  // A drag over the screen that would move an enabled tool by a unit to the right.
  void DragAcross() {
    Press(Middle);
    MoveTo(Middle + engine::Vector2(100, 50), 0.2f);
    Release();
  }
  bool Moved(engine::Behaviour* part, const engine::Vector3& before) const {
    return engine::Vec::Distance(part->transform()->position(), before) > 1e-4f;
  }
};

TEST_F(ElectronicsCheckerInspection, InputOutsideEachPartsOwnStageDoesNothing) {
  StartOn(0, false);
  // Before the device has appeared: the camera's intro is still running.
  ASSERT_FALSE(Scanner()->IsEnabled());
  ASSERT_EQ(Device()->transform()->localScale().x, 0);
  const auto scannerAt = Scanner()->transform()->position();
  DragAcross();
  EXPECT_FALSE(Moved(Scanner(), scannerAt));
  EXPECT_FALSE(Scanner()->IsHeld());
  EXPECT_FALSE(Hands()->IsSearching());
  EXPECT_FALSE(Device()->IsFinished());

  UntilScannerReady();
  for (const auto& hint : Device()->HintBehaviours) {
    CarryTo(Scanner(), hint.Get());
    ASSERT_TRUE(AdvanceUntil([&] { return hint->IsXrayed; }, 3));
    Release();
  }
  // The switch-over: the scanner leaves, the hands are on their way.
  ASSERT_FALSE(Hands()->IsEnabled());
  Tap(engine::Vector2(540, 1800));
  Frames(2);
  EXPECT_FALSE(Hands()->IsSearching());
  EXPECT_FALSE(Device()->IsFinished());
  FeelAll();
  // The hands' exit: the device does not take a call yet.
  ASSERT_FALSE(Device()->IsEnabled());
  Tap(engine::Vector2(540, 1800));
  Frames(2);
  EXPECT_FALSE(Device()->IsFinished()) << "a tap before the device takes the call decides nothing";
  UntilDeciding();
  Tap(engine::Vector2(540, 300));  // taking the real device: right
  Frames(2);
  ASSERT_TRUE(Device()->IsFinished());
  const auto handsAfter = Hands()->transform()->position();
  DragAcross();
  EXPECT_FALSE(Moved(Hands(), handsAfter)) << "after the call nothing moves";
  EXPECT_FALSE(Hands()->IsSearching());
  ExpectWon();
}

TEST_F(ElectronicsCheckerInspection, LeavingAHintBeforeItsScanResetsTheGaugeInATenthOfASecond) {
  StartOn(0);
  UntilScannerReady();
  auto* hint = Hint(0);
  CarryTo(Scanner(), hint);
  Advance(Scanner()->_fillTime / 2);
  ASSERT_LT(Scanner()->Weight(), 80) << "scanning";
  ASSERT_FALSE(hint->IsXrayed);
  // Away from every hint, the finger still down.
  const double movedAt = engine::Time::unscaledTime();
  MoveTo(Middle + engine::Vector2(0, 80), 0.05f);
  ASSERT_TRUE(AdvanceUntil([this] { return Scanner()->Weight() >= 100; }, 1));
  // Back to idle 0.1 s after the scanner left the hint, within the move.
  const double resetIn = engine::Time::unscaledTime() - movedAt;
  EXPECT_GE(resetIn, 0.1 - 1.0 / 60);
  EXPECT_LE(resetIn, 0.1 + 0.05 + 2.0 / 60);
  Advance(Scanner()->_fillTime);
  EXPECT_FALSE(hint->IsXrayed) << "the scan does not complete away from the hint";
  Release();
}

TEST_F(ElectronicsCheckerInspection, LeavingAHintBeforeItIsFeltRestartsTheFeelAtZero) {
  StartOn(0);
  ScanAll();
  UntilHandsReady();
  auto* hint = Hint(0);
  CarryTo(Hands(), hint);
  Advance(Hands()->_fillTime / 2);
  ASSERT_GT(FillAmount(hint), 0.3f);
  MoveTo(Middle + engine::Vector2(0, 80), 0.05f);
  Advance(0.2);
  EXPECT_FALSE(hint->IsFound);
  EXPECT_NEAR(hint->_fillObjParent->transform()->localScale().x, 0, 1e-3) << "the indicator closed";
  Release();
  CarryTo(Hands(), hint);
  Frames(3);
  EXPECT_LT(FillAmount(hint), 0.2f) << "the feel starts again from zero";
  ASSERT_TRUE(AdvanceUntil([hint] { return hint->IsFound; }, Hands()->_fillTime + 0.5));
  Release();
}

TEST_F(ElectronicsCheckerInspection, TheLightsCloseAtTheFirstFeltHintOnly) {
  StartOn(1);
  ScanAll();
  auto& lights = Device()->_lightEffects;
  ASSERT_FALSE(lights.empty());
  ASSERT_TRUE(Device()->_animation->enabled());
  UntilHandsReady();
  CarryTo(Hands(), Hint(0));
  ASSERT_TRUE(AdvanceUntil([this] { return Hint(0)->IsFound; }, 3));
  Release();
  EXPECT_FALSE(Device()->_animation->enabled());
  Advance(0.3);
  for (const auto& light : lights) EXPECT_NEAR(light->color.a, 0, 1e-3);
  // A light turned on again stays on at the next felt hint: the closing acted once.
  lights[0]->color.a = 1;
  CarryTo(Hands(), Hint(1));
  ASSERT_TRUE(AdvanceUntil([this] { return Hint(1)->IsFound; }, 3));
  Release();
  Advance(0.3);
  EXPECT_FLOAT_EQ(lights[0]->color.a, 1);
}

TEST_F(ElectronicsCheckerInspection, TheHintPointerComesFiveSecondsAfterAPressWithoutAHint) {
  StartOn(0);
  ScanAll();
  UntilHandsReady();
  auto* shower = Hands()->_hintShower.Get();
  ASSERT_FALSE(shower->activeSelf());
  // A press away from the hints.
  Press(Middle);
  MoveTo(Middle + engine::Vector2(0, 60), 0.05f);
  const double pressedAt = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([shower] { return shower->activeSelf(); }, 6));
  EXPECT_NEAR(engine::Time::unscaledTime() - pressedAt, 5, 0.15);
  Advance(0.15);
  EXPECT_GT(shower->transform()->localScale().x, ElectronicsCheckerHandsController::HintShowerScale + 0.01f) << "it pulses";
  Release();
  // Onto a hint: hidden, back to 0.38.
  CarryTo(Hands(), Hint(0));
  Frames(3);
  EXPECT_FALSE(shower->activeSelf());
  EXPECT_FLOAT_EQ(shower->transform()->localScale().x, ElectronicsCheckerHandsController::HintShowerScale);
  // Leaving the unfelt hint schedules it again, 5 s on.
  MoveTo(Middle + engine::Vector2(0, 80), 0.05f);
  const double leftAt = engine::Time::unscaledTime();
  ASSERT_TRUE(AdvanceUntil([shower] { return shower->activeSelf(); }, 6));
  EXPECT_NEAR(engine::Time::unscaledTime() - leftAt, 5, 0.15);
  Release();
}

TEST_F(ElectronicsCheckerInspection, APauseMidPlayStillEndsTheLevelRight) {
  StartOn(1);
  auto* player = OwnPlayer();
  player->Play(Game(), true);
  ASSERT_TRUE(AdvanceUntil([this] { return Scanner()->IsHeld(); }, 5));
  Advance(0.3);
  Pause();
  Advance(5);
  Resume();
  ASSERT_TRUE(AdvanceUntil([player] { return player->Finished(); }, 60)) << journal.Joined();
  ExpectWon();
}

}  // namespace
}  // namespace electronicscheckertest
