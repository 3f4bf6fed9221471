// The display and the claims: a head at local x reads x * 12 in "#,0.0" (0.25 reads 3.0, 100
// reads 1,200.0) on the label of its dimension; a real level's clipboard shows exactly the
// values the display froze at, 0.75 s after the second measurement; a fake level's claims are
// each 1.5 to 3 more (the engine's seedable random); the far contact freezes the display while
// the head rolls in; the segments show as the head passes them, none past the last, and the
// first never hides; each near point's snap transform points its +x at its counterpart.
#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "tests/game/minigames/TapeMeasure/TapeMeasureFixture.h"

namespace tapemeasuretest {
namespace {

struct FormatCase {
  float headX;
  const char* shown;
};

TEST(TapeMeasureFormat, ReadsTwelveAUnitWithGroupSeparatorsAndOneDecimal) {
  const FormatCase cases[] = {{0.25f, "3.0"},   {100, "1,200.0"}, {0, "0.0"},          {1.04f, "12.5"},
                              {10, "120.0"},    {83.34f, "1,000.1"}, {1000, "12,000.0"}, {100000, "1,200,000.0"}};
  for (const auto& c : cases) EXPECT_EQ(FormatMeasurement(c.headX * 12), c.shown) << c.headX;
}

class TapeMeasureDisplayTest : public TapeMeasureFixture {};

TEST_F(TapeMeasureDisplayTest, TheDisplayWritesTheLabelOfItsDimension) {
  Start();
  const std::string height = Shown(Dimension::Height);
  Device()->UpdateDevice(100, Dimension::Width);
  EXPECT_EQ(Shown(Dimension::Width), "1,200.0");
  EXPECT_EQ(Shown(Dimension::Height), height);
  Device()->UpdateDevice(0.25f, Dimension::Height);
  EXPECT_EQ(Shown(Dimension::Height), "3.0");
  EXPECT_FLOAT_EQ(Device()->_currentMeasurment, 3.0f);
}

TEST_F(TapeMeasureDisplayTest, ARealLevelsClipboardShowsTheFrozenValues) {
  Start(0);
  ASSERT_TRUE(Level()->isReal);
  Measure(WidthNear);
  Measure(HeightNear);
  EXPECT_FALSE(Level()->_clipBoard->gameObject()->activeSelf());
  ASSERT_TRUE(AdvanceUntil([this] { return Level()->_clipBoard->gameObject()->activeSelf(); }, 2));
  EXPECT_NEAR(engine::Time::unscaledTime() - farContactAt.back(), 0.75, Frame);
  EXPECT_EQ(Claimed(Dimension::Width), frozenText[0]);
  EXPECT_EQ(Claimed(Dimension::Height), frozenText[1]);
  EXPECT_FLOAT_EQ(Level()->_levelWidth, frozen[0]);
  EXPECT_FLOAT_EQ(Level()->_levelHeight, frozen[1]);
  EXPECT_GT(frozen[0], 0.0f);
  EXPECT_GT(frozen[1], 0.0f);
}

TEST_F(TapeMeasureDisplayTest, AFakeLevelsClaimsAreEachOnePointFiveToThreeMore) {
  engine::Random::InitState(20261227);
  Start(1);
  ASSERT_FALSE(Level()->isReal);
  Measure(WidthNear);
  Measure(HeightNear);
  ASSERT_TRUE(AdvanceUntil([this] { return Level()->_clipBoard->gameObject()->activeSelf(); }, 2));
  for (auto [claim, measured] : {std::pair{Level()->_levelWidth, frozen[0]}, std::pair{Level()->_levelHeight, frozen[1]}}) {
    EXPECT_GE(claim - measured, 1.5f);
    EXPECT_LE(claim - measured, 3.0f);
  }
  EXPECT_EQ(Claimed(Dimension::Width), FormatMeasurement(Level()->_levelWidth));
  EXPECT_NE(Claimed(Dimension::Width), frozenText[0]);
}

TEST_F(TapeMeasureDisplayTest, TheFarContactFreezesTheDisplayWhileTheHeadRollsIn) {
  Start(0);
  Measure(WidthNear);
  const float atContact = Head()->transform()->localPosition().x;
  AdvanceUntil([] { return false; }, 0.8);  // the tape rolls in after 0.5 s
  EXPECT_LT(Head()->transform()->localPosition().x, atContact - 0.5f) << "the head moved on";
  EXPECT_EQ(Shown(Dimension::Width), frozenText[0]);
  EXPECT_FALSE(Head()->onControl);
}

TEST_F(TapeMeasureDisplayTest, SegmentsShowAsTheHeadPassesNonePastTheLastAndTheFirstNeverHides) {
  Start(0);
  auto* head = Head();
  const auto& pieces = head->_pieces;
  ASSERT_GT(pieces.back()->transform()->localPosition().x, head->_maxDistance) << "the segments reach past the head's reach";
  head->updateGO = true;
  head->_targetDistance = pieces.back()->transform()->localPosition().x + 3;
  AdvanceUntil([] { return false; }, 3);
  EXPECT_EQ(head->_nextPieceIndex, static_cast<int>(pieces.size()));
  for (const auto& p : pieces) EXPECT_TRUE(p->_container->activeSelf()) << p->id;
  head->_targetDistance = 0;
  AdvanceUntil([] { return false; }, 3);
  EXPECT_EQ(head->_nextPieceIndex, 1);
  EXPECT_TRUE(pieces[0]->_container->activeSelf());
  for (std::size_t i = 1; i < pieces.size(); ++i) EXPECT_FALSE(pieces[i]->_container->activeSelf()) << i;
}

class TapeMeasureSnapTransforms : public TapeMeasureFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TapeMeasureSnapTransforms, EachPointsSnapTransformFacesItsCounterpart) {
  Start(GetParam());
  ASSERT_EQ(Level()->_points.size(), 4u);
  for (const auto& p : Level()->_points) {
    const auto toward = engine::Vec::Normalize(p->_counterCouple->transform()->position() - p->transform()->position());
    const auto plusX = engine::Quat::Rotate(p->_tapeSnapTransform->rotation(), engine::Vectors::Right);
    EXPECT_LT(engine::Vec::Distance(plusX, toward), 1e-4f) << p->name();
    EXPECT_EQ(p->_counterCouple->_counterCouple.Get(), p.Get());
    EXPECT_EQ(p->_counterCouple->_dimension, p->_dimension);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, TapeMeasureSnapTransforms, ::testing::Range(0, TapeMeasureLevelCount));

}  // namespace
}  // namespace tapemeasuretest
