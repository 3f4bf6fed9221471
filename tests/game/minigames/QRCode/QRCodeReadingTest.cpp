// Reading a code: leaving it at 90 % puts "_Fill" back to 0 and a return takes the full fill
// time again; a release on a code cancels the fill, hides the preview, restores the step and
// closes the reader, and pressing again starts the fill from nothing; the step over a code is
// a third; a read code is ignored; the tutorial hand hides on the first press only; the press
// after a read made with the finger down is tracked; a pause holds the fill.
#include <gtest/gtest.h>

#include "tests/game/minigames/QRCode/QRCodeFixture.h"

namespace qrcodetest {
namespace {

class QRCodeReadingTest : public QRCodeFixture {};

TEST_F(QRCodeReadingTest, LeavingAtNinetyPercentResetsTheFillAndAReturnTakesTheFullTime) {
  Start();
  Hold();
  OntoCode(0);
  // Away at once, so that the reader (which follows with a lag) leaves at about 90 %.
  ASSERT_TRUE(AdvanceUntil([this] { return Fill(0) >= 0.8f; }, 2));
  MoveBy({0, -1.5f}, 0);
  float leftAt = 0;
  ASSERT_TRUE(AdvanceUntil(
      [this, &leftAt] {
        if (Device()->IsOnTarget()) leftAt = Fill(0);
        return !Device()->IsOnTarget();
      },
      1));
  EXPECT_FALSE(Code(0)->IsRead);
  EXPECT_GE(leftAt, 0.85f);
  EXPECT_LT(leftAt, 1.0f);
  EXPECT_FLOAT_EQ(Fill(0), 0.0f);
  EXPECT_FLOAT_EQ(Reader()->_stepValue, Reader()->_defaultStepValue);
  OntoCode(0);
  EXPECT_LT(Fill(0), 0.1f);
  UntilRead(0);
  EXPECT_NEAR(engine::Time::unscaledTime() - onCodeAt, FillTime, Frame);
}

TEST_F(QRCodeReadingTest, AReleaseOnACodeCancelsTheFillAndAPressAgainStartsFromNothing) {
  Start();
  Hold();
  OntoCode(0);
  ASSERT_TRUE(AdvanceUntil([this] { return Fill(0) >= 0.5f; }, 2));
  EXPECT_TRUE(Code(0)->QrCode()->activeSelf()) << "the code shows in the reader";
  Release();
  Frames(1);
  EXPECT_FLOAT_EQ(Fill(0), 0.0f);
  EXPECT_FALSE(Device()->IsOnTarget());
  EXPECT_FALSE(Device()->IsOpened()) << "the reader closes";
  EXPECT_FLOAT_EQ(Reader()->_stepValue, Reader()->_defaultStepValue);
  AdvanceUntil([] { return false; }, 0.5);
  EXPECT_FALSE(Code(0)->QrCode()->activeSelf()) << "the preview hides";
  EXPECT_FALSE(Code(0)->IsRead);
  // The reader still points at the code: a new press opens it there, from nothing.
  Hold();
  ASSERT_TRUE(AdvanceUntil([this] { return Device()->IsOnTarget(); }, 1));
  const double again = engine::Time::unscaledTime();
  EXPECT_LT(Fill(0), 0.1f);
  UntilRead(0);
  EXPECT_NEAR(engine::Time::unscaledTime() - again, FillTime, Frame);
}

TEST_F(QRCodeReadingTest, OverACodeADragMovesTheReaderAThirdAsFar) {
  Start();
  Hold();
  const float before = Reader()->_targetPosition.x;
  finger.x += 30;
  MoveTo(finger, 0.1f);
  EXPECT_NEAR(Reader()->_targetPosition.x - before, 30 * 0.01f, 1e-4f);
  OntoCode(0);
  const float on = Reader()->_targetPosition.x;
  finger.x += 30;
  MoveTo(finger, 0.1f);
  EXPECT_NEAR(Reader()->_targetPosition.x - on, 30 * 0.01f / 3, 1e-4f);
}

TEST_F(QRCodeReadingTest, AReadCodeIsIgnored) {
  Start();
  ReadAndAnswer(0, Truth(0));
  ASSERT_TRUE(AdvanceUntil([this] { return !Reader()->_isDisabled && !engine::Tween::IsTweening(Device()->gameObject()); }, 3));
  Hold();
  const auto to = Code(0)->transform()->position();
  MoveBy({to.x - Reader()->_targetPosition.x, to.y - Reader()->_targetPosition.y});
  AdvanceUntil([] { return false; }, 1.5);
  EXPECT_FALSE(Device()->IsOnTarget());
  EXPECT_FLOAT_EQ(Fill(0), 0.0f);
  EXPECT_FLOAT_EQ(Reader()->_stepValue, Reader()->_defaultStepValue);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "stage true", "score 40"})) << ContractJoined();
  OntoCode(1);
  UntilRead(1);
}

TEST_F(QRCodeReadingTest, TheTutorialHandHidesOnTheFirstPressOnly) {
  Start();
  EXPECT_TRUE(Game()->_tutorialHand->activeSelf());
  Hold();
  Frames(1);
  EXPECT_FALSE(Game()->_tutorialHand->activeSelf());
  Release();
  Game()->_tutorialHand->SetActive(true);
  Hold();
  Frames(1);
  EXPECT_TRUE(Game()->_tutorialHand->activeSelf());
}

TEST_F(QRCodeReadingTest, ThePressAfterAReadMadeWithTheFingerDownIsTracked) {
  Start();
  Hold();
  OntoCode(0);
  UntilRead(0);
  EXPECT_FALSE(Reader()->_inputHandler->gameObject()->activeSelf()) << "the input area went with the finger down";
  Release();
  UntilButtonsOpen();
  Tap(ButtonFor(Truth(0))->gameObject());
  ASSERT_TRUE(AdvanceUntil([this] { return !Reader()->_isDisabled && Reader()->_inputHandler->gameObject()->activeSelf(); }, 2));
  EXPECT_EQ(Reader()->_inputHandler->TouchingInputID(), MiniGameSystem::Input::PlayerInputBase::NoFinger);
  Hold();
  Frames(1);
  EXPECT_TRUE(Device()->IsOpened()) << "the new press opens the reader";
  OntoCode(1);
  UntilRead(1);
}

TEST_F(QRCodeReadingTest, APauseHoldsTheFillAndTheReadEndsWithWhatWasLeft) {
  Start();
  Hold();
  OntoCode(0);
  ASSERT_TRUE(AdvanceUntil([this] { return Fill(0) >= 0.5f; }, 2));
  const float at = Fill(0);
  Pause();
  AdvanceUntil([] { return false; }, 2);
  EXPECT_FLOAT_EQ(Fill(0), at);
  EXPECT_FALSE(Code(0)->IsRead);
  Resume();
  const double resumed = engine::Time::unscaledTime();
  UntilRead(0);
  EXPECT_NEAR(engine::Time::unscaledTime() - resumed, (1 - at) * FillTime, 2 * Frame);
  Release();
  UntilButtonsOpen();
  Tap(ButtonFor(Truth(0))->gameObject());
  Frames(2);
  EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "stage true", "score 40"})) << ContractJoined();
}

}  // namespace
}  // namespace qrcodetest
