// A piece on its way to its place: a release before the fit flies it back to where it became
// playable in 0.1 s and it can be taken again; a fitted piece joins its vase and takes no
// touches; the fit reaches exactly 0.2 and is tested in every frame before the depth approach,
// also while the piece slides in and while it returns; the depth step is a sixth of the way,
// only inside the piece's height window; the next piece comes 0.6 s after a fit, and a vase
// with every piece in spins and brings the buttons up.
#include <gtest/gtest.h>

#include "platform/engine/Haptics.h"
#include "tests/game/minigames/BrokenVase/BrokenVaseFixture.h"

namespace brokenvasetest {
namespace {

class BrokenVasePieceTest : public BrokenVaseFixture {
 protected:
  // The first piece, slid in and left alone: nothing but the game moves it.
  BrokenPieceBehaviour* FirstPieceAtRest() {
    Start();
    auto* piece = Piece(0, 0);
    UntilPlayable(piece);
    Advance(VaseBehaviour::TurnSeconds);
    return piece;
  }
  int Transients(float intensity, float sharpness) const {
    int n = 0;
    for (const auto& c : engine::Haptics::calls())
      n += c.operation == "Transient" && c.intensity == intensity && c.sharpness == sharpness;
    return n;
  }
};

TEST_F(BrokenVasePieceTest, AReleaseBeforeTheFitReturnsThePieceInATenthOfASecondAndItCanBeTakenAgain) {
  auto* piece = FirstPieceAtRest();
  const auto home = piece->transform()->position();
  const float roll = piece->transform()->eulerAngles().z;
  EXPECT_EQ(piece->_initialPosition, home) << "stored when it became playable";
  ASSERT_TRUE(Take(piece));
  EXPECT_NEAR(piece->transform()->position().y, home.y + BrokenPieceBehaviour::LiftHeight, 1e-3f);
  EXPECT_EQ(Transients(0.5f, 1.0f), 1);
  MoveTo(pressedAt + engine::Vector2(250, 100), 0.2f);
  EXPECT_GT(piece->transform()->position().x, home.x + 1) << "it follows the finger";
  Release();
  EXPECT_EQ(Transients(0.5f, 0.5f), 1);
  Advance(BrokenPieceBehaviour::ReturnSeconds);
  EXPECT_NEAR(glm::distance(piece->transform()->position(), home), 0.0f, 1e-3f);
  EXPECT_NEAR(piece->transform()->eulerAngles().z, roll, 1e-3f);
  EXPECT_FALSE(piece->_isFit);
  ASSERT_TRUE(Take(piece)) << "taken again";
  EXPECT_NEAR(piece->transform()->position().y, home.y + BrokenPieceBehaviour::LiftHeight, 1e-3f);
  CarryToPlace(piece);
  EXPECT_TRUE(AdvanceUntil([piece] { return piece->_isFit; }, 2));
  Release();
}

TEST_F(BrokenVasePieceTest, AFittedPieceJoinsItsVaseAndTakesNoTouches) {
  Start();
  auto* piece = Piece(0, 0);
  Fit(piece);
  EXPECT_EQ(Transients(1.0f, 1.0f), 1);
  EXPECT_EQ(piece->transform()->parent(), Vase(0)->transform());
  EXPECT_TRUE(piece->_lines->isPlaying());
  EXPECT_FALSE(piece->_fingerSelectable->enabled());
  EXPECT_FALSE(piece->_fingerDrag->enabled());
  Advance(BrokenPieceBehaviour::SettleSeconds);
  const auto settled = piece->transform()->position();
  EXPECT_NEAR(glm::distance(settled, piece->_targetPosition), 0.0f, 1e-3f);
  Press(ScreenOf(settled));
  MoveTo(ScreenOf(settled) + engine::Vector2(0, -300), 0.2f);
  EXPECT_FALSE(piece->_fingerSelectable->isSelected());
  EXPECT_NEAR(glm::distance(piece->transform()->position(), settled), 0.0f, 1e-3f);
  Release();
  EXPECT_EQ(fitTimes.size(), 1u) << "no second fit";
}

struct FitCase {
  const char* name;
  engine::Vector3 offset;  // from the place
  bool fitsAtOnce;
  bool fitsNextFrame;
};

class BrokenVaseFitReach : public BrokenVasePieceTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(BrokenVaseFitReach, TheFitTestComesBeforeTheDepthApproachInEachFrame) {
  const auto& c = GetParam();
  auto* piece = FirstPieceAtRest();
  piece->transform()->SetPosition(piece->_targetPosition + c.offset);
  Frames(1);
  EXPECT_EQ(piece->_isFit, c.fitsAtOnce);
  Frames(1);
  EXPECT_EQ(piece->_isFit, c.fitsNextFrame);
}

INSTANTIATE_TEST_SUITE_P(
    AroundTheLimit, BrokenVaseFitReach,
    ::testing::Values(FitCase{"AtTheLimitAcross", {0.2f, 0, 0}, true, true}, FitCase{"AtTheLimitInDepth", {0, 0, -0.2f}, true, true},
                      FitCase{"JustOutsideAcross", {0.2001f, 0, 0}, false, false},
                      // The approach of the first frame brings it within reach only for the next.
                      FitCase{"JustOutsideInDepth", {0, 0, -0.2001f}, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct DepthCase {
  const char* name;
  float height;    // above the place
  float expectedZ;  // after one frame, from z = -2 with the place at z = 0
};

class BrokenVaseDepthApproach : public BrokenVasePieceTest, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(BrokenVaseDepthApproach, AFrameDrawsTheDepthASixthOfTheWayInsideTheHeightWindowOnly) {
  const auto& c = GetParam();
  auto* piece = FirstPieceAtRest();
  ASSERT_FLOAT_EQ(piece->_targetPosition.z, 0.0f);
  ASSERT_FLOAT_EQ(piece->_distance, 1.5f);
  const engine::Vector3 at = piece->_targetPosition + engine::Vector3(0.5f, c.height, -2);
  piece->transform()->SetPosition(at);
  Frames(1);
  const auto p = piece->transform()->position();
  EXPECT_NEAR(p.z, c.expectedZ, 1e-5f);
  EXPECT_FLOAT_EQ(p.x, at.x) << "the approach moves depth alone";
  EXPECT_FLOAT_EQ(p.y, at.y);
}

INSTANTIATE_TEST_SUITE_P(
    InsideAndOutsideTheWindow, BrokenVaseDepthApproach,
    ::testing::Values(DepthCase{"AtThePlacesHeight", 0, -2 + 2.0f / 6}, DepthCase{"Above", 1, -2 + 1.0f / 6},
                      DepthCase{"BelowCountsTheDifferenceUnsigned", -1, -2 + 1.0f / 6}, DepthCase{"AtTheWindowsEdge", 1.5f, -2},
                      DepthCase{"FarBelow", -4, -2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrokenVasePieceTest, APieceWhosePlaceLiesOnItsWayInFitsWhileItStillSlides) {
  Start();
  auto* next = Piece(0, 1);
  engine::Vector3 slideEnd = next->transform()->position();
  slideEnd.x = 0;
  next->_targetPosition = slideEnd;
  bool slidingAtTheFit = false;
  next->OnFit.Subscribe([&slidingAtTheFit](BrokenPieceBehaviour* p) { slidingAtTheFit = engine::Tween::IsTweening(p->gameObject()); });
  Fit(Piece(0, 0));
  ASSERT_TRUE(AdvanceUntil([next] { return next->_isFit; }, 2));
  EXPECT_TRUE(slidingAtTheFit);
}

TEST_F(BrokenVasePieceTest, APieceWhosePlaceLiesOnItsWayBackFitsWhileItReturns) {
  auto* piece = FirstPieceAtRest();
  const auto home = piece->transform()->position();
  ASSERT_TRUE(Take(piece));
  MoveTo(pressedAt + engine::Vector2(190, 0), 0.2f);
  const auto away = piece->transform()->position();
  piece->_targetPosition = (home + away) * 0.5f;
  Release();
  Advance(BrokenPieceBehaviour::ReturnSeconds + Frame);
  EXPECT_TRUE(piece->_isFit) << "fitted on its way back";
}

TEST_F(BrokenVasePieceTest, TheNextPieceComesAfterAPauseAndTheVaseTurnsItsGapToThePlayer) {
  Start();
  auto* next = Piece(0, 1);
  EXPECT_FALSE(next->gameObject()->activeSelf());
  Fit(Piece(0, 0));
  ASSERT_EQ(fitTimes.size(), 1u);
  ASSERT_TRUE(AdvanceUntil([next] { return next->gameObject()->activeSelf(); }, 2));
  EXPECT_NEAR(engine::Time::unscaledTime() - fitTimes[0], VaseBehaviour::PieceDelay, 1.5 * Frame);
  Advance(VaseBehaviour::TurnSeconds);
  EXPECT_NEAR(Vase(0)->transform()->eulerAngles().y, next->Angle, 0.01f);
  EXPECT_NEAR(next->transform()->position().x, 0.0f, 1e-4f) << "slid in";
  EXPECT_FALSE(ButtonsUp());
}

TEST_F(BrokenVasePieceTest, AVaseWithEveryPieceInSpinsAndBringsThePictureAndTheButtons) {
  Start();
  Fit(Piece(0, 0));
  Fit(Piece(0, 1));
  Frames(1);
  EXPECT_EQ(PictureState(), "Enter");
  EXPECT_TRUE(Registered(Originality::Real));
  EXPECT_TRUE(Registered(Originality::Fake));
  ASSERT_TRUE(AdvanceUntil([this] { return ButtonsUp(); }, 1));
  EXPECT_NEAR(ButtonFor(Originality::Real)->transform()->localScale().x, BrokenVaseButton::ShownScale, 1e-4f);
  const auto yaw = Vase(0)->transform()->eulerAngles().y;
  Advance(VaseBehaviour::SpinDelay + 1);
  EXPECT_GT(std::abs(engine::Mathf::DeltaAngle(yaw, Vase(0)->transform()->eulerAngles().y)), 30) << "spinning";
}

}  // namespace
}  // namespace brokenvasetest
