// Whole levels through the real host and contract, played by the game's own player: every
// right verdict gains 40 and completes a stage, the last object finishes the game (success
// haptic, 0.8 s delay); a wrong first verdict fails its stage and the level (-80, the
// second-chance popup 0.8 s later). A pause through the host mid-play changes no outcome.
#include <gtest/gtest.h>

#include "tests/game/minigames/CakeOrReal/CakeOrRealFixture.h"

namespace cakeorrealtest {
namespace {

struct PlayCase {
  const char* name;
  int levelIndex;
  const char* levelName;
  bool success;
};

const PlayCase Cases[] = {
    {"BreakfastWin", 0, "Level_Breakfast", true},   {"BreakfastLoss", 0, "Level_Breakfast", false},
    {"ClosetWin", 1, "Level_Closet", true},         {"ClosetLoss", 1, "Level_Closet", false},
    {"ToolboxWin", 2, "Level_Toolbox", true},       {"ToolboxLoss", 2, "Level_Toolbox", false},
    {"IndexFourWrapsToCloset", 4, "Level_Closet", true},
};

class CakeOrRealPlayThrough : public CakeOrRealFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(CakeOrRealPlayThrough, EndsAsTheVerdictsSay) {
  const auto& c = GetParam();
  StartOn(c.levelIndex);
  EXPECT_EQ(Level()->gameObject()->name, c.levelName);
  const auto objects = Level()->_objectBehaviours.size();
  ASSERT_TRUE(PlayToEnd(c.success)) << journal.Joined();
  std::vector<std::string> expected;
  if (c.success) {
    for (std::size_t i = 0; i < objects; ++i) {
      expected.push_back("score 40");
      expected.push_back("stage true");
    }
    expected.push_back("finish true");
    expected.push_back("score 50");  // the framework's end-of-game score
    Advance(1);
    expected.push_back("finish delay 0.80");
    EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1);
  } else {
    expected = {"stage false", "score -80", "second chance opening"};
    EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), CakeOrRealMinigameManager::SecondChanceDelay, 2 * Frame)
        << ContractJoined();
    EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
    EXPECT_FALSE(Has("finish true"));
  }
  EXPECT_EQ(Outcome(), expected) << ContractJoined();
}

INSTANTIATE_TEST_SUITE_P(Levels, CakeOrRealPlayThrough, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CakeOrRealFixture, PauseThroughTheHostMidPlayEndsTheLevelAsBefore) {
  StartOn(1);
  auto* player = Module().AddPlayer(*Game());
  player->Play(Game(), true);
  // Paused while the first cake is cut: the knife's flights, the strokes and the presentation
  // go on from where they were.
  ASSERT_TRUE(AdvanceUntil([this] { return Knife()->CurrentStage() == KnifeStage::OnStage2; }, 10));
  Frames(3);
  Pause();
  Advance(5);
  EXPECT_EQ(Knife()->CurrentStage(), KnifeStage::OnStage2);
  Resume();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 40)) << ContractJoined();
  EXPECT_EQ(journal.Count("stage true"), 3u);
  EXPECT_EQ(journal.Count("finish true"), 1u);
}

}  // namespace
}  // namespace cakeorrealtest
