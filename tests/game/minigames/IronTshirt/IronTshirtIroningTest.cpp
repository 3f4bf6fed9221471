// Ironing a shirt: the iron is inert until it has joined, follows drags a hundredth of a unit a
// pixel within its bounds and turns with the finger; the ironing ends at a changed count equal
// to the target, not one texel before; the target is about 60 % of the shirt's paintable
// texels; the sticker shown is the shirt's truth's.
#include <gtest/gtest.h>

#include "platform/engine/paint/PaintableTexture.h"
#include "tests/game/minigames/IronTshirt/IronTshirtFixture.h"

namespace irontshirttest {
namespace {

class IronTshirtIroningTest : public IronTshirtFixture {};

// At a hundredth of a unit a pixel, this drag would carry a working iron 1 unit along both axes,
// far beyond the tolerance. The iron waits AsideDistance to the right of its working place and
// must be exactly there after the drag.
TEST_F(IronTshirtIroningTest, TheIronIsInertUntilItHasJoined) {
  // Live at once, before the first customer has dropped the shirt.
  Activate(GameData::MiniGameTypes::IronTshirt, 0, false);
  ASSERT_NE(Level(), nullptr);
  ASSERT_FALSE(Iron()->IsEnabled());
  const auto aside = Iron()->transform()->position();
  EXPECT_NEAR(aside.x - Iron()->InitPos().x, IronTshirt_IronController::AsideDistance, 1e-4f);
  Press(Centre);
  MoveTo(Centre + engine::Vector2(100, 100), 0.2f);
  Release();
  EXPECT_NEAR(glm::distance(Iron()->transform()->position(), aside), 0.0f, 1e-4f) << "no drag moved it";
  EXPECT_FALSE(Iron()->_painterParent->gameObject()->activeSelf());
  UntilIronIn(0);
  EXPECT_NEAR(glm::distance(Iron()->transform()->position(), Iron()->InitPos()), 0.0f, 1e-4f);
}

TEST_F(IronTshirtIroningTest, DragsMoveTheIronWithinItsBoundsAndTheFingerTurnsIt) {
  Start();
  UntilIronIn(0);
  const auto from = Iron()->transform()->position();
  Press(Centre);
  MoveTo(Centre + engine::Vector2(30, 20), 0.1f);
  Frames(1);
  EXPECT_NEAR(Iron()->transform()->position().x, from.x + 0.3f, 1e-4f);
  EXPECT_NEAR(Iron()->transform()->position().z, from.z + 0.2f, 1e-4f);
  EXPECT_TRUE(Iron()->_painterParent->gameObject()->activeSelf()) << "the brush rides while a finger is down";
  // 500 pixels from the centre would be 5 units each way, so the iron has to stop on its bounds.
  MoveTo(Centre + engine::Vector2(500, 500), 0.2f);
  EXPECT_FLOAT_EQ(Iron()->transform()->position().x, Iron()->_maxX);
  EXPECT_FLOAT_EQ(Iron()->transform()->position().z, Iron()->_maxY);
  MoveTo(engine::Vector2(1080, 1460), 0.1f);
  // Multiplying by the inverse of the right orientation leaves the turn between the two, whose
  // angle is zero when they match.
  EXPECT_NEAR(glm::angle(Iron()->transform()->rotation() * glm::inverse(Iron()->_righty->rotation())), 0.0f, 1e-3f)
      << "at the right edge it lies as the right orientation";
  Release();
  Advance(0.4);
  EXPECT_FALSE(Iron()->_painterParent->gameObject()->activeSelf()) << "hidden once the steam is down";
  EXPECT_FLOAT_EQ(Iron()->_steam->emission.rateOverTime.constant(), 0);
}

// A centred finger gets half the strength of one at either edge, and the two edges must agree. The
// function is static, so no level is started.
TEST_F(IronTshirtIroningTest, TheHapticIntensityGrowsTowardEitherEdge) {
  EXPECT_FLOAT_EQ(IronTshirt_IronController::HapticIntensityAt(0.5f), 0.225f);
  EXPECT_FLOAT_EQ(IronTshirt_IronController::HapticIntensityAt(0.0f), 0.45f);
  EXPECT_FLOAT_EQ(IronTshirt_IronController::HapticIntensityAt(1.0f), 0.45f);
}

// A short sweep changes some texels without finishing the shirt. The finger is then lifted so the
// count stands still, and the target is moved around it.
TEST_F(IronTshirtIroningTest, ACountEqualToTheTargetEndsTheIroningOneTexelFewerDoesNot) {
  Start();
  UntilIronIn(0);
  Press(Centre);
  MoveTo(Centre + engine::Vector2(-60, 0), 0.2f);
  MoveTo(Centre + engine::Vector2(60, 0), 0.2f);
  Release();
  auto* shirt = Shirt(0);
  const int changed = shirt->_changeCounter->changedCount();
  ASSERT_GT(changed, 0) << "the iron has changed the print";
  ASSERT_TRUE(shirt->IsActive());
  // With, say, 300 texels changed, a target of 301 must keep the shirt active and a target of 300
  // must end it on the next frame.
  shirt->_targetChangeValue = changed + 1;
  Frames(2);
  EXPECT_TRUE(shirt->IsActive()) << "one texel fewer than the target";
  EXPECT_FALSE(StickerShown(0));
  shirt->_targetChangeValue = changed;
  Frames(1);
  EXPECT_FALSE(shirt->IsActive()) << "equal to the target";
  // Leaves time for the sticker to grow to its full scale before it is measured.
  Advance(0.3);
  EXPECT_FLOAT_EQ(shirt->_realStickerParent->transform()->localScale().x, IronTshirt_TshirtController::StickerScale);
  EXPECT_FLOAT_EQ(shirt->_fakeStickerParent->transform()->localScale().x, 0) << "the first shirt of AOa is real";
  EXPECT_FALSE(Iron()->IsEnabled()) << "the iron leaves";
}

// Waits for the iron first, because the first shirt must have been dropped before its layer is
// read; the second customer has not had a turn yet.
TEST_F(IronTshirtIroningTest, TheTargetIsAboutSixtyPercentOfThePaintableTexels) {
  Start();
  UntilIronIn(0);
  const int paintable = Shirt(0)->_changeCounter->paintableTexture->paintableCount();
  ASSERT_GT(paintable, 0);
  // Compared as a share, so it holds for a print of another size: of 10000 paintable texels, a
  // target from 5900 to 6100 passes.
  EXPECT_NEAR(static_cast<double>(Shirt(0)->_targetChangeValue) / paintable, 0.6, 0.01);
  EXPECT_EQ(Shirt(0)->_paintableObject->layer, ShirtLayer) << "the dropped shirt is on the brush's layer";
  EXPECT_NE(Shirt(1)->_paintableObject->layer, ShirtLayer) << "a shirt still in the queue is not";
}

}  // namespace
}  // namespace irontshirttest
