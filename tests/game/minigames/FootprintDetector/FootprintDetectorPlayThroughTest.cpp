// Whole levels through the real host and contract, played by the game's own player: the two
// work stages gain 40 each; a right verdict (by flick or by release height) finishes the game
// after 1.2 s, a wrong one costs 80 and opens the second-chance popup 1.2 s later; the
// customer reacts to the verdict. A pause through the host mid-play changes no outcome.
#include <gtest/gtest.h>

#include "tests/game/minigames/FootprintDetector/FootprintDetectorFixture.h"

namespace footprintdetectortest {
namespace {

using V = FootprintDetectorPlayer::Verdict;

struct PlayCase {
  const char* name;
  int levelIndex;
  const char* levelName;
  bool success;
  V verdict;
};

const PlayCase Cases[] = {
    {"RaptorWinByFlick", 0, "Level_Raptor", true, V::Flick},       {"RaptorLossByRelease", 0, "Level_Raptor", false, V::Release},
    {"BigfootWinByRelease", 1, "Level_Bigfoot", true, V::Release}, {"BigfootLossByFlick", 1, "Level_Bigfoot", false, V::Flick},
    {"BearWinByFlick", 2, "Level_Bear", true, V::Flick},           {"BearLossByRelease", 2, "Level_Bear", false, V::Release},
    {"IndexSevenBuildsTemplateOne", 7, "Level_Bigfoot", true, V::Flick},
};

class FootprintDetectorPlayThrough : public FootprintDetectorFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(FootprintDetectorPlayThrough, EndsAsTheVerdictSays) {
  const auto& c = GetParam();
  StartOn(c.levelIndex);
  EXPECT_EQ(Level()->gameObject()->name, c.levelName);
  auto* customer = Level()->_customerBehaviour.Get();
  const bool thrown = Rock()->IsFake == c.success;
  FootprintDetectorPlayer::Options options;
  options.success = c.success;
  options.verdict = c.verdict;
  Player()->Play(Game(), options);
  const std::string end = c.success ? "finish true" : "second chance opening";
  ASSERT_TRUE(AdvanceUntil([this, &end] { return Has(end); }, 40)) << journal.Joined();
  Advance(1.5);
  std::vector<std::string> expected = {"score 40", "stage true", "score 40", "stage true"};
  if (c.success) {
    for (const char* e : {"finish true", "score 50"}) expected.push_back(e);
    EXPECT_NEAR(FinishDelay(), FootprintDetectorMinigameManager::FinishDelay, 2 * Frame);
    EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1);
  } else {
    for (const char* e : {"score -80", "second chance opening"}) expected.push_back(e);
    EXPECT_NEAR(TimeOf("second chance opening") - TimeOf("score -80"), FootprintDetectorMinigameManager::SecondChanceDelay, 2 * Frame);
    EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
  }
  auto outcome = Outcome();
  if (c.success && !outcome.empty() && outcome.back().rfind("finish delay", 0) == 0) outcome.pop_back();
  EXPECT_EQ(outcome, expected) << ContractJoined();
  EXPECT_EQ(journal.Count(thrown ? "player rock thrown back" : "player rock taken"), 1u);
  if (c.success) return;  // the host has destroyed the game
  EXPECT_EQ(customer->_animator->GetCurrentAnimatorStateInfo(0).name, thrown ? "Sad" : "Happy") << "the customer reacts";
}

INSTANTIATE_TEST_SUITE_P(Levels, FootprintDetectorPlayThrough, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FootprintDetectorFixture, PauseThroughTheHostWhileBrushingEndsTheLevelAsBefore) {
  StartOn(1);
  Player()->Play(Game(), true);
  ASSERT_TRUE(AdvanceUntil([this] { return Brush()->CheckCounter(); }, 20));
  const int painted = Rock()->_changeCounter->changedCount();
  Pause();
  Advance(5);
  EXPECT_EQ(Rock()->_changeCounter->changedCount(), painted) << "a frozen brush paints nothing";
  Resume();
  ASSERT_TRUE(AdvanceUntil([this] { return Has("finish true"); }, 30)) << ContractJoined();
  EXPECT_EQ(journal.Count("stage true"), 2u);
  EXPECT_EQ(journal.Count("finish true"), 1u);
}

}  // namespace
}  // namespace footprintdetectortest
