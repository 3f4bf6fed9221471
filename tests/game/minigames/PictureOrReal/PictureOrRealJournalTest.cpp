// Whole levels through the real host and contract: n right stages report 2n true stage events
// (one at Decide, one at the stamp) and n times 40, then the success haptic and a finish after
// 0.01 s; a stamped real object in stage 2 of 3 reports true, true, true, false, 40 and -80,
// and the second chance opens 0.7 s after the level completes.
#include <gtest/gtest.h>

#include "tests/game/minigames/PictureOrReal/PictureOrRealFixture.h"

namespace pictureorrealtest {
namespace {

// Two kinds of run feed the same journal of contract calls. One parameterized test hands each
// listed level to the bench's player, and a separate test drives level 2 by touches and spoils its
// second stage. Stage entries and score entries are filtered into separate lists before comparing,
// so their order against each other is checked only where two times are compared.
struct LevelCase {
  const char* name;
  int index;
  const char* templateName;
  int stages;
};

class PictureOrRealJournal : public PictureOrRealFixture, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(PictureOrRealJournal, RightStagesReportTwoTrueStagesAndFortyEachThenFinish) {
  const auto& c = GetParam();
  StartLevel(c.index);
  EXPECT_EQ(Level()->gameObject()->name, c.templateName);
  ASSERT_EQ(static_cast<int>(Level()->_stages.size()), c.stages);
  ASSERT_TRUE(PlayToEnd(true));
  Advance(0.5);
  EXPECT_EQ(StageEntries(), std::vector<std::string>(2 * static_cast<std::size_t>(c.stages), "stage true")) << ContractJoined();
  auto scores = ScoreEntries();
  ASSERT_FALSE(scores.empty());
  // Half a second after the end Game() can already be null, so the expected end score falls back
  // to 50. It is popped afterwards to leave only the 40s, one a stage.
  EXPECT_EQ(scores.back(), "score " + std::to_string(Game() ? Game()->_endGameScore : 50)) << "the end-of-game score comes last";
  scores.pop_back();
  EXPECT_EQ(scores, std::vector<std::string>(static_cast<std::size_t>(c.stages), "score 40")) << ContractJoined();
  EXPECT_GE(TimeOf("finish true"), TimeOf("score 40"));
  EXPECT_GE(FinishDelay(), PictureOrRealMinigameManager::FinishDelay) << "closes after 0.01 s, the next frame";
  // The close can only fall on a frame, and a frame (about 0.0167 s) is longer than the delay. The
  // bound is therefore 0.01 + 0.0167 + 0.001, about 0.028 s.
  EXPECT_LE(FinishDelay(), PictureOrRealMinigameManager::FinishDelay + Frame + 1e-3);
  EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1);
  EXPECT_FALSE(Has("second chance opening"));
}

INSTANTIATE_TEST_SUITE_P(Levels, PictureOrRealJournal,
                         ::testing::Values(LevelCase{"OneStage", 0, "Level_Vase", 1}, LevelCase{"TwoStages", 1, "Level_Lamp", 2},
                                           LevelCase{"ThreeStages", 2, "Level_Clock", 3}),
                         [](const auto& info) { return std::string(info.param.name); });

class PictureOrRealMistake : public PictureOrRealFixture {};

TEST_F(PictureOrRealMistake, TheRealObjectStampedInStageTwoLosesAndOpensTheSecondChanceLater) {
  StartLevel(2);
  // Stage 0 gives true at Decide, true at the stamp and 40. Stage 1 gives true at its Decide, then
  // false and -80.
  PlayStage(0, true);
  PlayStage(1, false);
  ASSERT_TRUE(AdvanceUntil([&] { return Has("second chance opening"); }, 10)) << ContractJoined();
  EXPECT_EQ(StageEntries(), (std::vector<std::string>{"stage true", "stage true", "stage true", "stage false"})) << ContractJoined();
  EXPECT_EQ(ScoreEntries(), (std::vector<std::string>{"score 40", "score -80"})) << ContractJoined();
  const double popupAfter = TimeOf("second chance opening") - TimeOf("score -80");
  // The gap may fall one frame short of the delay but not run over it: for 0.7 s, from about 0.682
  // to 0.701.
  EXPECT_GE(popupAfter, PictureOrRealMinigameManager::SecondChanceDelay - Frame - 1e-3) << ContractJoined();
  EXPECT_LE(popupAfter, PictureOrRealMinigameManager::SecondChanceDelay + 1e-3) << ContractJoined();
  EXPECT_GT(TimeOf("score -80"), TimeOf("stage false")) << "the level completes once the result has shown";
  EXPECT_FALSE(Has("finish true"));
  EXPECT_EQ(HapticCount(engine::HapticTypes::HeavyImpact), 2) << "one landing a stamp; the break's warning falls in the landing's haptic window";
  EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
  EXPECT_FALSE(Stamp()->_normalBody->activeSelf());
  EXPECT_TRUE(Stamp()->_brokeParent->activeSelf());
  for (const auto& shard : Stamp()->_brokeParts) EXPECT_FALSE(shard->isKinematic);
  EXPECT_FALSE(Stage(2)->gameObject()->activeSelf()) << "no third stage";
}

}  // namespace
}  // namespace pictureorrealtest
