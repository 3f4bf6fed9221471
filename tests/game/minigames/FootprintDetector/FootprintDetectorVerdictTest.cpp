// The verdict: flicks and releases before the camera's decision move arms the rock do
// nothing, and so does input after the verdict; a release at or above half the screen height
// throws the rock back (fake), below it takes it (real).
#include <gtest/gtest.h>

#include "platform/engine/tween/Tween.h"
#include "tests/game/minigames/FootprintDetector/FootprintDetectorFixture.h"

namespace footprintdetectortest {
namespace {

TEST_F(FootprintDetectorFixture, InputBeforeTheRockIsArmedOrAfterTheVerdictIsIgnored) {
  StartOn(1);  // a fake print
  auto* player = Player();
  FootprintDetectorPlayer::Options options;
  options.stopBeforeVerdict = true;
  player->Play(Game(), options);
  ASSERT_TRUE(AdvanceUntil(
      [this] { return Rock()->Stage2Completed() && Touches().Idle() && !engine::Tween::IsTweening(Rock()->gameObject()); }, 30));
  ASSERT_FALSE(Rock()->IsActive()) << "the camera's decision move is still under way";
  for (float dy : {60.0f, -60.0f}) {
    Touches().Press(0, Centre());
    Touches().Move(0, Centre() + engine::Vector2(0, dy));
    Touches().Release(0);
    Frames(2);
  }
  Touches().Tap(engine::Vector2(540, 1500));
  Frames(2);
  EXPECT_FALSE(Rock()->Finished());
  EXPECT_TRUE(Rock()->_rigidbody->isKinematic);
  ASSERT_TRUE(AdvanceUntil([this] { return Rock()->IsActive(); }, 2));
  // Flicked up: thrown, the right answer.
  Touches().Press(0, Centre());
  Touches().Move(0, Centre() + engine::Vector2(0, 60));
  Frames(2);
  EXPECT_TRUE(Rock()->Finished());
  EXPECT_FALSE(Rock()->_rigidbody->isKinematic);
  Touches().Release(0);
  Touches().Press(0, Centre());
  Touches().Move(0, Centre() + engine::Vector2(0, -60));
  Touches().Release(0);
  Advance(2);
  EXPECT_EQ(journal.Count("finish true"), 1u) << ContractJoined();
  EXPECT_FALSE(Has("score -80"));
}

struct ReleaseCase {
  const char* name;
  float y;
  bool thrown;
};

class FootprintDetectorRelease : public FootprintDetectorFixture, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(FootprintDetectorRelease, ReleaseHeightDecides) {
  const auto& c = GetParam();
  StartOn(1);  // a fake print: throwing it is right
  PlayToVerdict();
  const float z = Rock()->transform()->position().z;
  Touches().Tap(engine::Vector2(540, c.y));
  Frames(2);
  ASSERT_TRUE(Rock()->Finished());
  EXPECT_EQ(!Rock()->_rigidbody->isKinematic, c.thrown);
  Advance(0.5);
  if (!c.thrown) {
    EXPECT_NEAR(Rock()->transform()->position().z, z - 10, 1e-3f) << "taken: pulled 10 back in 0.4 s";
  }
  EXPECT_EQ(Has("finish true"), c.thrown);
  EXPECT_EQ(Has("score -80"), !c.thrown);
}

INSTANTIATE_TEST_SUITE_P(Heights, FootprintDetectorRelease,
                         ::testing::Values(ReleaseCase{"ExactlyHalfThrows", 960, true}, ReleaseCase{"JustBelowTakes", 959, false},
                                           ReleaseCase{"HighThrows", 1800, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace footprintdetectortest
