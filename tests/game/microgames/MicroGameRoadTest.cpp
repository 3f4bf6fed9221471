// Micro-games in the level road: a front wheel holds back the level start and an end wheel
// the level end; a restart dismisses a staying-open micro-game and the reloaded level opens a
// fresh one; a mini-game that finishes at once while a staying-open load is pending ends its
// level once and leaves nothing open.
#include <gtest/gtest.h>

#include <string>

#include "game/framework/config/GameConfig.h"
#include "game/framework/managers/TemplateMiniGameManager.h"
#include "game/minigames/ScriptedPlayer.h"
#include "platform/engine/Time.h"
#include "tests/game/microgames/MicroGameFixture.h"

namespace microgametest {
namespace {

using MiniGameSystem::Config::GameConfig;
using MiniGameSystem::GameData::GameDataManager;
using MiniGameSystem::Scene::TemplateLists;

// Both wheel tests leave the wheel through this helper. It returns an AssertionResult, so a failed
// spin or a wheel that will not close is reported at the caller's ASSERT_TRUE with its own
// message.
class MicroGameRoadTest : public MicroGameFixture {
 protected:
  // The mega wheel declined once the free turn has ended.
  ::testing::AssertionResult DeclineTheWheel() {
    auto result = SpinFreeWheel();
    if (!result) return result;
    Click(Wheel()->_noThanksButton.Get());
    // The click only asks for the close, so the helper waits for Wheel() to turn null; callers
    // then go on with no wheel open.
    if (!AdvanceUntil([this] { return Wheel() == nullptr; }, 3)) return ::testing::AssertionFailure() << "the wheel stayed";
    return ::testing::AssertionSuccess();
  }
};

TEST_F(MicroGameRoadTest, AFrontWheelHoldsBackTheLevelStart) {
  // The 3 in front of the level tag puts the wheel before the level; the next test writes Aa3 to
  // put it behind.
  StartGame("\"3Aa\"");
  ASSERT_TRUE(AdvanceUntil([this] { return Wheel() != nullptr; }, 2));
  EXPECT_EQ(journal.Count("level started"), 0u);
  EXPECT_FALSE(LiveGame()->gameObject()->activeSelf()) << "the wheel is shown instead of the mini-game";
  // Scaled time stands still under the wheel. The end of the test checks that it is back at 1, as
  // the level could not run on scaled time otherwise.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(scene->host->_transitionCamera->gameObject()->activeSelf());
  // The extra wait tells a start that is held back from one that is merely late: a level starting
  // by itself would enter the journal here.
  Advance(3);
  EXPECT_EQ(journal.Count("level started"), 0u);
  ASSERT_TRUE(DeclineTheWheel());
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level started") > 0; }, 3));
  // The wheel finishes with false although its free turn was used, and only after that may the
  // level start.
  EXPECT_TRUE(journal.InOrder({"micro started Spinner", "micro finished false", "level started"})) << journal.Joined();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(LiveGame()->gameObject()->activeSelf());
}

TEST_F(MicroGameRoadTest, AnEndWheelHoldsBackTheLevelEndAndItsPopup) {
  // Ab gives the order a second entry, so the stored index 1 checked at the end stands for a real
  // level.
  StartGame("\"Aa3\",\"Ab\"");
  ASSERT_TRUE(PlayToEnd(true));
  ASSERT_TRUE(AdvanceUntil([this] { return Wheel() != nullptr; }, 5)) << journal.Joined();
  // None of the three signs of a level end may show while the wheel is open: the journal entry,
  // the popup, or a stored level past 0.
  EXPECT_EQ(journal.Count("level completed"), 0u);
  EXPECT_FALSE(Has("level-end popup opened"));
  EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
  ASSERT_TRUE(DeclineTheWheel());
  ASSERT_TRUE(AdvanceUntil([this] { return Has("level-end popup opened"); }, 3));
  EXPECT_EQ(journal.Count("level completed"), 1u);
  EXPECT_TRUE(journal.InOrder({"micro started Spinner", "micro finished false", "level completed", "level-end popup opened"}))
      << journal.Joined();
  EXPECT_EQ(GameDataManager::CurrentLevel(), 1) << "the next level stored once";
}

TEST_F(MicroGameRoadTest, ARestartDismissesAStayingOpenMicroGameAndTheReloadedLevelOpensAFreshOne) {
  // A cycle of 1 makes the progression micro-game due on every level, so the first level and the
  // reloaded one both ask for it.
  GameConfig::SetProgressionCycle(1);
  RegisterTestMicroGame(MicroGameTypes::ProgressionSystem, {.stayOpen = true});
  StartGame("\"Aa\"");
  ASSERT_TRUE(AdvanceUntil([this] { return TestGame() != nullptr; }, 2));
  // The Ref turns false when its object is destroyed. A raw pointer could not tell the old
  // micro-game from the new one.
  engine::Ref<TestMicroGame> first(TestGame());
  // Money, level ends and journal are taken as a baseline after the first opening, so the checks
  // below see only what the restart causes.
  const int moneyBefore = GameDataManager::Score();
  const int reportedBefore = levelEndsReported;
  journal.Clear();
  Click(scene->canvas.panel->_refreshLevelButton.Get());
  // Both halves are needed: TestGame() alone would already be true for the old micro-game, and the
  // old one being gone does not mean the new one is there.
  ASSERT_TRUE(AdvanceUntil([this, &first] { return !first && TestGame() != nullptr; }, 5)) << journal.Joined();
  EXPECT_TRUE(journal.InOrder({"level restarted", "test OnJustBeforeMicroGameDeActivated", "micro finished false",
                               "level started", "test OnJustBeforeMicroGameActivated", "micro started ProgressionSystem"}))
      << journal.Joined();
  EXPECT_EQ(journal.Count("test closing false"), 0u) << "dismissed without its closing behaviour";
  // Adding the two counts checks both ways to a reward at once; together with the unchanged score
  // it shows that a dismissal pays nothing.
  EXPECT_EQ(journal.Count("test DoOnRewardedAdWatched") + journal.Count("test DoOnBoughtWithMoney"), 0u);
  EXPECT_GE(levelEndsReported - reportedBefore, 1) << "its level end is still reported";
  EXPECT_EQ(GameDataManager::Score(), moneyBefore);
  // This is an ASSERT because the next line reads element 0.
  ASSERT_EQ(Host()->OpenMicroGames().size(), 1u);
  EXPECT_EQ(Host()->OpenMicroGames()[0]->MiniGame(), LiveGame()) << "opened for the reloaded mini-game";
}

TEST_F(MicroGameRoadTest, ALoadPendingAtARestartOpensNothingAndTheReloadedLevelOpensItsOwn) {
  GameConfig::SetProgressionCycle(1);
  RegisterTestMicroGame(MicroGameTypes::ProgressionSystem, {.stayOpen = true});
  const auto address = TemplateLists::MicroGameAddress(MicroGameTypes::ProgressionSystem);
  // The 600 frames are the ten seconds waited for below, long enough for the load to be still
  // pending when the restart is clicked.
  engine::Assets::SetLoadDelayFrames(address, 600);
  StartGame("\"Aa\"");
  ASSERT_EQ(Host()->PendingLoads(), 1) << journal.Joined();
  // The load already under way keeps its delay, while the reloaded level's load gets none, so the
  // newer load arrives first.
  engine::Assets::SetLoadDelayFrames(address, 0);
  // No micro-game exists yet, so the mini-game itself is watched to learn when the old level has
  // been torn down.
  engine::Ref<MiniGameSystem::Managers::MiniGameManager> first(LiveGame());
  Click(scene->canvas.panel->_refreshLevelButton.Get());
  ASSERT_TRUE(AdvanceUntil([this, &first] { return !first && TestGame() != nullptr; }, 5)) << journal.Joined();
  // The first load completes ten seconds after it began.
  Advance(10);
  EXPECT_EQ(Host()->PendingLoads(), 0);
  // Both loads have arrived by now, so a count of 1 means that only the reloaded level's load
  // opened something.
  EXPECT_EQ(journal.Count("micro started ProgressionSystem"), 1u) << journal.Joined();
  ASSERT_EQ(Host()->OpenMicroGames().size(), 1u);
  EXPECT_EQ(Host()->OpenMicroGames()[0]->MiniGame(), LiveGame());
  // The warning proves that the first load did arrive and was turned away, rather than never
  // having completed.
  EXPECT_TRUE(log.Contains(MicroGameSystemManager::StaleLoadWarning));
}

// A mini-game that finishes in the frame it starts.
class FinishAtOnceGame : public MiniGameSystem::Managers::TemplateMiniGameManager {
 public:
  // Finishing inside the activation callback ends the game before the delayed micro-game load can
  // arrive.
  void OnJustAfterMiniGameActivated() override { FinishMiniGame(true, 0.5f); }
};

// The game ends itself, so this player leaves it alone and only reports that it is done.
class IdlePlayer : public ::MiniGames::ScriptedPlayer {
 public:
  void Play(MiniGameSystem::Managers::MiniGameManager*, bool) override { SetFinished(true); }
};

void RegisterFinishAtOnce(const std::string& address) {
  engine::Assets::RegisterTemplate(address, [](engine::Transform* parent) {
    auto* root = engine::GameObject::Create("FinishAtOnce", parent);
    // The root is inactive while its type and camera are filled in and is handed over that way, so
    // activation cannot meet a half-built game.
    root->SetActive(false);
    auto* game = root->AddComponent<FinishAtOnceGame>();
    game->_gameType = MiniGameSystem::GameData::MiniGameTypes::FakeDetector;
    auto* camera = engine::GameObject::Create("Camera", root->transform())->AddComponent<engine::Camera>();
    camera->depth = 1;
    game->_camera = camera;
    return root;
  });
}

TEST_F(MicroGameRoadTest, AMiniGameFinishingAtOnceWithAStayingOpenLoadPendingEndsItsLevelOnce) {
  GameConfig::SetProgressionCycle(1);
  RegisterTestMicroGame(MicroGameTypes::ProgressionSystem, {.stayOpen = true});
  // At 60 frames a second, 90 frames are 1.5 seconds: far longer than the game lasts, yet within
  // the three seconds waited after the first completion.
  engine::Assets::SetLoadDelayFrames(TemplateLists::MicroGameAddress(MicroGameTypes::ProgressionSystem), 90);
  ::MiniGames::MiniGameModule module;
  module.Kind = MiniGameSystem::GameData::MiniGameTypes::FakeDetector;
  module.RegisterTemplate = &RegisterFinishAtOnce;
  module.LevelCount = 1;
  module.AddPlayer = &::MiniGames::AddPlayerTo<IdlePlayer, FinishAtOnceGame>;
  StartGame("\"Aa\"", &module);
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level completed") > 0; }, 5)) << journal.Joined();
  // The level after it finishes at once too; each level started ends once.
  Advance(3);
  const auto started = journal.Count("level started"), completed = journal.Count("level completed");
  // With 4 levels completed, 4 or 5 may have started, since the last may still be running. A level
  // ending twice would push the completed count past the started one.
  EXPECT_GE(started, completed) << journal.Joined();
  EXPECT_LE(started, completed + 1) << journal.Joined();
  EXPECT_EQ(journal.Count("micro started ProgressionSystem"), 0u) << "a late load opens nothing";
  EXPECT_TRUE(Host()->OpenMicroGames().empty());
  EXPECT_TRUE(log.Contains(MicroGameSystemManager::StaleLoadWarning));
}

}  // namespace
}  // namespace microgametest
