// Both levels through the real host and contract, played by the game's own player: the
// placed parts complete one stage (the spray none), the verdict gains +80 and finishes the
// game 1 s later after 0.1 s, or costs 80 and opens the second-chance popup 0.75 s later;
// the glitters show beside the panel on the real jewel only. A pause mid-spray changes no
// outcome.
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeJewel/FakeJewelFixture.h"

namespace fakejeweltest {
namespace {

struct PlayCase {
  const char* name;
  int levelIndex;
  const char* levelName;
  bool success;
};

const PlayCase Cases[] = {
    {"RealRingWin", 0, "Level_Ring", true},          {"RealRingLoss", 0, "Level_Ring", false},
    {"FakeNecklaceWin", 1, "Level_Necklace", true},  {"FakeNecklaceLoss", 1, "Level_Necklace", false},
};

class FakeJewelPlayThrough : public FakeJewelFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(FakeJewelPlayThrough, EndsAsTheVerdictSays) {
  const auto& c = GetParam();
  StartOn(c.levelIndex);
  EXPECT_EQ(Level()->gameObject()->name, c.levelName);
  const bool real = Level()->isReal;
  auto* glitters = Gameplay()->_glitters.Get();
  auto* panel = Gameplay()->_fakeReal.Get();
  Player()->Play(Game(), c.success);
  ASSERT_TRUE(AdvanceUntil([panel] { return panel->gameObject()->activeSelf(); }, 30)) << journal.Joined();
  EXPECT_EQ(glitters->activeSelf(), real) << "glitters on the real jewel only";
  const std::string end = c.success ? "finish true" : "second chance opening";
  ASSERT_TRUE(AdvanceUntil([this, &end] { return Has(end); }, 10)) << ContractJoined();
  Advance(0.5);
  if (c.success) {
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "score 80", "finish true", "score 50", "finish delay 0.10"}));
    EXPECT_NEAR(TimeOf("finish true") - TimeOf("score 80"), FakeJewel_Minigame::SuccessDelay, 2 * Frame);
  } else {
    EXPECT_EQ(Outcome(), (std::vector<std::string>{"stage true", "score -80", "second chance opening"}));
    EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), FakeJewel_Minigame::FailureDelay, 2 * Frame);
    EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, FakeJewelPlayThrough, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeJewelFixture, PauseThroughTheHostMidSprayEndsTheLevelAsBefore) {
  StartOn(1);
  Player()->Play(Game(), true);
  ASSERT_TRUE(AdvanceUntil([this] { return Spray()->CurrentFoamedCount() >= 1; }, 30)) << journal.Joined();
  Pause();
  Advance(5);
  EXPECT_FALSE(Spray()->StageCompletedFlag());
  Resume();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 20)) << ContractJoined();
  EXPECT_EQ(journal.Count("stage true"), 1u);
  EXPECT_EQ(journal.Count("score 80"), 1u);
}

}  // namespace
}  // namespace fakejeweltest
