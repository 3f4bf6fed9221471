// The reading zone: a contactless card held over it fills the bar one segment every
// _fillInterval and pays when all are on; taking it away empties the bar and bringing it back
// starts again from the first segment; a slide-only card there shows the swipe request in
// the warning colour and never fills.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeCreditCard/FakeCreditCardFixture.h"

namespace fakecreditcardtest {
namespace {

class FakeCreditCardReadingTest : public FakeCreditCardFixture {
 protected:
  // Frames until the terminal starts filling; the time it did.
  double WaitForFilling() {
    EXPECT_TRUE(AdvanceUntil([this] { return Terminal()->IsFilling(); }, 2)) << "the card never reached the reading zone";
    return Now();
  }
};

TEST_F(FakeCreditCardReadingTest, TheBarIsFullAfterEverySegmentsIntervalAndThenPays) {
  StartLevel();
  auto* card = Card(0);
  const float interval = Terminal()->_fillInterval;
  const int segments = static_cast<int>(Terminal()->_barFills.size());
  ASSERT_EQ(segments, 4);
  Carry(card, ReadingPoint(), 0.3f);
  const double started = WaitForFilling();
  EXPECT_EQ(Terminal()->ScreenText(), Terminal()->_readingCardText);
  EXPECT_EQ(HapticCount(engine::HapticTypes::Selection), 1) << "entering the zone";
  for (int k = 1; k <= segments; ++k) {
    SCOPED_TRACE("segment " + std::to_string(k));
    // The first step starts in the frame the card arrives, so each comes within a frame.
    AdvanceUntil([&] { return Now() >= started + k * interval - 2 * Frame - 0.001; }, 1);
    EXPECT_EQ(SegmentsOn(), k - 1);
    EXPECT_FALSE(card->IsDisabled);
    AdvanceUntil([&] { return Now() >= started + k * interval + 0.01; }, 1);
    EXPECT_EQ(SegmentsOn(), k);
  }
  EXPECT_TRUE(card->IsDisabled) << "paid with the last segment";
  EXPECT_TRUE(Terminal()->_approvedPaper->activeSelf());
  Release();
}

TEST_F(FakeCreditCardReadingTest, LeavingEmptiesTheBarAndReEntryStartsAtTheFirstSegment) {
  StartLevel();
  auto* card = Card(0);
  const float interval = Terminal()->_fillInterval;
  Carry(card, ReadingPoint());
  const double started = WaitForFilling();
  AdvanceUntil([&] { return Now() >= started + 2 * interval + 0.05; }, 1);
  ASSERT_EQ(SegmentsOn(), 2);
  MoveTo(ReadingPoint() + engine::Vector3(0, 0, -2), 0.2f);
  Frames(12);
  EXPECT_FALSE(Terminal()->IsFilling());
  EXPECT_EQ(SegmentsOn(), 0);
  EXPECT_EQ(Terminal()->BarIndex(), 0);
  EXPECT_FLOAT_EQ(Terminal()->_barParent->transform()->localScale().x, 0) << "the bar folds away";
  Advance(2 * interval);
  EXPECT_EQ(SegmentsOn(), 0) << "no step was left pending";

  MoveTo(ReadingPoint(), 0.2f);
  const double again = WaitForFilling();
  AdvanceUntil([&] { return Now() >= again + interval + 0.01; }, 1);
  EXPECT_EQ(SegmentsOn(), 1);
  EXPECT_TRUE(Terminal()->_barFills[0]->activeSelf()) << "the first segment again";
  Release();
}

TEST_F(FakeCreditCardReadingTest, ASlideCardOverTheReaderAsksForASwipeInTheWarningColourAndNeverFills) {
  StartLevel();
  auto* card = Card(1);
  ASSERT_EQ(card->CardBehaviour()->Payment(), PayType::Slide);
  Carry(card, ReadingPoint());
  ASSERT_TRUE(AdvanceUntil([this] { return Level()->IsOnContactless(); }, 2));
  EXPECT_EQ(Terminal()->ScreenText(), Terminal()->_slideTry);
  EXPECT_EQ(Terminal()->ScreenColor(), Terminal()->_warningColor);
  Advance(2);
  EXPECT_FALSE(Terminal()->IsFilling());
  EXPECT_EQ(SegmentsOn(), 0);
  EXPECT_FALSE(card->IsDisabled) << "nothing paid";
  Release();
  Frames(2);
  EXPECT_EQ(Terminal()->ScreenText(), Terminal()->_defaultText) << "the release resets the screen";
  EXPECT_EQ(Terminal()->ScreenColor(), Terminal()->_defaultColor);
}

}  // namespace
}  // namespace fakecreditcardtest
