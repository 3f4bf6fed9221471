// Whole levels through the real host and contract, played by touches: the clues found in
// order, the decision stage on the last find, the verdict by flick or release height, and
// the finish (right verdict) or the loss and the second-chance popup (wrong verdict).
#include <gtest/gtest.h>

#include "tests/game/minigames/FakeDetector/FakeDetectorFixture.h"

namespace fakedetectortest {
namespace {

struct PlayCase {
  const char* name;
  LevelIDs level;
  const char* levelName;  // the level template it builds
  bool success;
  FakeDetectorPlayer::Verdict verdict;
};

using V = FakeDetectorPlayer::Verdict;

const PlayCase Cases[] = {
    {"SneakerSuccessByFlick", LevelIDs::Aa, "Level_Sneaker", true, V::Flick},
    {"SneakerFailureByRelease", LevelIDs::Aa, "Level_Sneaker", false, V::Release},
    {"BootSuccessByRelease", LevelIDs::Ab, "Level_Boot", true, V::Release},
    {"BootFailureByFlick", LevelIDs::Ab, "Level_Boot", false, V::Flick},
    {"LoaferSuccessByFlick", LevelIDs::Ac, "Level_Loafer", true, V::Flick},
    {"LoaferFailureByRelease", LevelIDs::Ac, "Level_Loafer", false, V::Release},
    {"WrappedSneakerSuccessByRelease", LevelIDs::Ad, "Level_Sneaker", true, V::Release},
    {"WrappedSneakerFailureByFlick", LevelIDs::Ad, "Level_Sneaker", false, V::Flick},
    {"LevelIndexFiveBuildsTheThirdTemplate", LevelIDs::Af, "Level_Loafer", true, V::Release},
};

class FakeDetectorPlayThroughTest : public FakeDetectorFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(FakeDetectorPlayThroughTest, PlaysTheLevelToItsEnd) {
  const auto& c = GetParam();
  StartOn(c.level);
  auto* level = Level();
  EXPECT_EQ(level->gameObject()->name, c.levelName) << "mini-game level index wraps over the three templates";
  const std::size_t clues = level->_clueBehaviours.size();
  const bool fake = FakeDetectorPlayer::SheetSaysFake(*level);
  EXPECT_EQ(level->IsObjectFake(), fake);

  const int money = LevelManager::Session.Score();
  FakeDetectorPlayer::Options options;
  options.success = c.success;
  options.verdict = c.verdict;
  PlayToVerdict(options);

  // Every clue found, each one completed stage, the decision stage entered on the last find.
  EXPECT_EQ(journal.Count("stage true"), clues) << journal.Joined();
  EXPECT_EQ(journal.Count("stage false"), 0u);
  const auto& entries = journal.entries();
  int lastStage = -1;
  for (int i = 0; i < static_cast<int>(entries.size()); ++i)
    if (entries[static_cast<std::size_t>(i)] == "stage true") lastStage = i;
  ASSERT_GE(lastStage, 0);
  ASSERT_LT(lastStage + 1, static_cast<int>(entries.size()));
  EXPECT_EQ(entries[static_cast<std::size_t>(lastStage + 1)], "decision stage") << journal.Joined();
  EXPECT_EQ(journal.Count("decision stage"), 1u);
  EXPECT_EQ(journal.Count("stage true"), clues);
  for (std::size_t i = 0; i < clues; ++i) {
    const auto& clue = level->_clueBehaviours[i];
    EXPECT_TRUE(clue->IsFound) << "clue " << i;
    const auto& icon = level->_checkpoints[i];
    EXPECT_TRUE(icon->IsOpen()) << "icon " << i;
    auto* shown = (clue->IsFake ? icon->_fakeParent : icon->_realParent).Get();
    auto* other = (clue->IsFake ? icon->_realParent : icon->_fakeParent).Get();
    EXPECT_FLOAT_EQ(shown->transform()->localScale().x, 1.0f) << "icon " << i << " shows the clue's result";
    EXPECT_FLOAT_EQ(other->transform()->localScale().x, 0.0f) << "icon " << i;
  }
  const bool thrown = fake == c.success;
  EXPECT_EQ(journal.Count(thrown ? "player shoe thrown" : "player shoe taken"), 1u);

  // The customer reacts once: happy at once for a taken shoe, sad when the thrown shoe hits.
  double elapsed = 0;
  auto customerState = [&] { return level->_customerBehaviour->_animator->GetCurrentAnimatorStateInfo(0).name; };
  const std::string expected = thrown ? "Sad" : "Happy";
  while (elapsed < 0.9 && customerState() != expected) {
    Advance(0.05);
    elapsed += 0.05;
  }
  EXPECT_EQ(customerState(), expected);
  // On a win the game panel's coin pulses hold the haptic window when the thrown shoe lands.
  if (thrown && !c.success) {
    EXPECT_GE(HapticCount(engine::HapticTypes::HeavyImpact), 1);
  }

  if (c.success) {
    EXPECT_TRUE(journal.InOrder({"decision stage", "finish true"})) << journal.Joined();
    EXPECT_EQ(HapticCount(engine::HapticTypes::Success), 1) << "the verdict comes after the landing's priority window";
    EXPECT_GE(LastHapticTime(engine::HapticTypes::Success) - LastHapticTime(engine::HapticTypes::SoftImpact), 0.2);
    EXPECT_EQ(journal.Count("score -80"), 0u);
    Advance(1.4 - elapsed);
    EXPECT_EQ((FinishDelay() >= 0 ? 1u : 0u), 0u);
    Advance(0.2);
    EXPECT_EQ((FinishDelay() >= 0 ? 1u : 0u), 1u) << "finished after 1.5 s";
    level = nullptr;  // the host destroys the mini-game from here on
    Advance(3);
    EXPECT_EQ(journal.Count("level session completed"), 1u) << journal.Joined();
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(completed[0][0]));
    EXPECT_EQ(journal.Count("second chance opening"), 0u);
  } else {
    EXPECT_EQ(journal.Count("finish true"), 0u);
    EXPECT_EQ(HapticCount(engine::HapticTypes::Failure), 1);
    EXPECT_EQ(journal.Count("score -80"), 1u) << "the bench counts negative scores";
    EXPECT_EQ(LevelManager::Session.Score(), money + FakeDetectorMinigameManager::WrongVerdictScore);
    Advance(1.85 - elapsed);
    EXPECT_EQ(journal.Count("second chance opening"), 0u) << "not yet at 1.9 s";
    Advance(0.2);
    EXPECT_EQ(journal.Count("second chance opening"), 1u) << journal.Joined();
    EXPECT_EQ(journal.Count("finish false"), 0u) << "the popup decides what follows";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, FakeDetectorPlayThroughTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fakedetectortest
