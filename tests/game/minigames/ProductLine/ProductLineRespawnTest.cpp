// Products coming back: a shredded fake returns 1 to 2 s after its shred, dynamic, on the
// line again, turned by at most 90 degrees about x and z and not about y, "Idle", at the
// respawn point; a product meeting layer 24 comes back at once, another layer does nothing;
// one meeting layer 24 in flight is back on the line and never counted by its dropped flight.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Random.h"
#include "tests/game/minigames/ProductLine/ProductLineFixture.h"

namespace productlinetest {
namespace {

class ProductLineRespawn : public ProductLineFixture {
 protected:
  void ExpectBackAtTheStart(ProductLine_Product* p) {
    EXPECT_TRUE(OnTheLine(p));
    EXPECT_LT(engine::Vec::Distance(p->transform()->position(), Level()->_respawnPoint->position()), 0.3f)
        << "at the respawn point (the line and the ground may have moved it a little)";
  }
  // Degrees in (-180, 180].
  static float Signed(float degrees) { return std::remainder(degrees, 360.0f); }
};

TEST_F(ProductLineRespawn, AShreddedFakeComesBackAfterOneToTwoSeconds) {
  for (const std::uint32_t seed : {3u, 7u, 42u}) {
    SCOPED_TRACE(seed);
    if (!Level()) StartOn(0);
    auto* fake = FakeInSight();
    ASSERT_NE(fake, nullptr);
    engine::Random::InitState(seed);
    const std::size_t before = journal.Count("shredded");
    Tap(fake->gameObject());
    ASSERT_TRUE(AdvanceUntil([&] { return journal.Count("shredded") == before + 1; }, 1.5));
    const double shreddedAt = engine::Time::time();
    ASSERT_TRUE(AdvanceUntil([&] { return !fake->Body()->isKinematic; }, 2.5));
    const double delay = engine::Time::time() - shreddedAt;
    EXPECT_GE(delay, 1.0 - 1.0 / 60);
    EXPECT_LE(delay, 2.0 + 1.0 / 60);
    Frames(2);  // the animator takes the trigger at its next update
    ExpectBackAtTheStart(fake);
    EXPECT_EQ(fake->_objectAnimator->GetCurrentAnimatorStateInfo(0).name, "Idle");
    const auto euler = fake->transform()->localEulerAngles();
    EXPECT_LE(std::fabs(Signed(euler.x)), 90.01f);
    EXPECT_LE(std::fabs(Signed(euler.z)), 90.01f);
    EXPECT_NEAR(Signed(euler.y), 0, 0.01f);
  }
}

TEST_F(ProductLineRespawn, LayerTwentyFourSendsAProductBackAndAnotherLayerDoesNothing) {
  StartOn(0);
  auto* real = Real();
  const auto at = real->transform()->position();
  auto* other = Volume(5, at);
  Frames(3);
  EXPECT_GT(engine::Vec::Distance(real->transform()->position(), Level()->_respawnPoint->position()), 1) << "still riding";
  engine::Destroy(other);
  Volume(ProductLine_Product::EndOfLineLayer, real->transform()->position());
  Frames(3);
  ExpectBackAtTheStart(real);
}

TEST_F(ProductLineRespawn, TheEndOfTheLineSendsEveryProductBack) {
  StartOn(0);
  // The product furthest along reaches the end first and comes back to the start.
  ProductLine_Product* last = Product(0);
  for (const auto& p : Level()->_objects)
    if (p->transform()->position().x > last->transform()->position().x) last = p.Get();
  float previous = last->transform()->position().x;
  bool back = false;
  ASSERT_TRUE(AdvanceUntil(
      [&] {
        const float x = last->transform()->position().x;
        back = x < previous - 1;
        previous = x;
        return back;
      },
      20))
      << "never came back";
  EXPECT_GT(previous, -5.0f);
  EXPECT_LT(engine::Vec::Distance(last->transform()->position(), Level()->_respawnPoint->position()), 0.3f);
  EXPECT_TRUE(OnTheLine(last));
  EXPECT_EQ(journal.Count("shredded"), 0u);
}

TEST_F(ProductLineRespawn, AFakeMeetingLayerTwentyFourInFlightIsBackOnTheLineAndNotCounted) {
  StartOn(0);
  auto* fake = FakeInSight();
  ASSERT_NE(fake, nullptr);
  Tap(fake->gameObject());
  Frames(4);
  ASSERT_TRUE(fake->disableInput);
  auto* end = Volume(ProductLine_Product::EndOfLineLayer, fake->transform()->position(), 3);
  Frames(3);
  engine::Destroy(end);
  ExpectBackAtTheStart(fake);
  Advance(3);
  EXPECT_EQ(journal.Count("shredded"), 0u);
  EXPECT_EQ(Level()->CorrectlyShredded(), 0);
  EXPECT_TRUE(OnTheLine(fake));
}

}  // namespace
}  // namespace productlinetest
