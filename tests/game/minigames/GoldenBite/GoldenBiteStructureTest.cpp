// The game's parts on their own (no host): the level index wraps over the level templates,
// an empty template list and a tester index the level does not have are content errors, the
// level works on its own copy of the buttons, and the running-game static dies with its game.
#include <gtest/gtest.h>

#include "game/minigames/GoldenBite/GoldenBiteLevelManager.h"
#include "game/minigames/GoldenBite/GoldenBiteMinigameManager.h"
#include "game/minigames/GoldenBite/GoldenBiteTemplate.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace goldenbitetest {
namespace {

using namespace MiniGames::GoldenBite_Minigame::GoldenBiteScripts;

// With no host running, these tests call the activation hooks themselves and in the host's place
// decide when each one happens.
class GoldenBiteStructureTest : public testsupport::EngineFixture {
 protected:
  // Builds the templates without a parent and returns the manager on the root. No hook has run
  // yet, so there is no current level.
  GoldenBiteMinigameManager* Build(const std::vector<GoldenBiteLevelSheet>& levels) {
    return BuildGoldenBiteTemplate(nullptr, levels)->GetComponent<GoldenBiteMinigameManager>();
  }
  // The level is chosen by the hook before the game object is switched on, and callers rely on
  // that order to find the level ready.
  GoldenBiteMinigameManager* Activated(const std::vector<GoldenBiteLevelSheet>& levels, int index) {
    auto* game = Build(levels);
    game->OnJustBeforeMiniGameActivated(index);
    game->gameObject()->SetActive(true);
    return game;
  }
};

struct WrapCase {
  int index;
  const char* level;
};

// The three templates carry different names, so the name of the level built tells which one was
// picked.
class GoldenBiteWrap : public GoldenBiteStructureTest, public ::testing::WithParamInterface<WrapCase> {};

// Only the hook before activation is called, which shows that the level already exists by then.
// With three templates, index 7 gives 7 % 3 = 1 and so "Level_1", while 3 wraps to 0.
TEST_P(GoldenBiteWrap, TheLevelIndexPlaysIndexModuloTheCount) {
  auto* game = Build({{"Level_0", {Falsity::Real}}, {"Level_1", {Falsity::Fake}}, {"Level_2", {Falsity::Real, Falsity::Real}}});
  game->OnJustBeforeMiniGameActivated(GetParam().index);
  ASSERT_NE(game->CurrentLevel(), nullptr);
  EXPECT_EQ(game->CurrentLevel()->gameObject()->name, GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Index, GoldenBiteWrap,
                         ::testing::Values(WrapCase{1, "Level_1"}, WrapCase{3, "Level_0"}, WrapCase{5, "Level_2"},
                                           WrapCase{7, "Level_1"}));

// Errors are announced before activation because that is when the message is logged. The later
// hook and three frames are then run to show that the game gets by without a level.
TEST_F(GoldenBiteStructureTest, NoLevelTemplateIsAContentErrorAndBuildsNothing) {
  ExpectErrors();
  auto* game = Activated({}, 0);
  EXPECT_TRUE(log.ContainsError("has no level template"));
  EXPECT_EQ(game->CurrentLevel(), nullptr);
  game->OnJustAfterMiniGameActivated();
  Frames(3);
}

// Init is called directly with item 5, past the testers the level has. The fallback must both
// select the first tester and leave the second hidden, so that one tester is on show.
TEST_F(GoldenBiteStructureTest, ATesterIndexTheLevelLacksIsAContentErrorAndTheFirstTesterBites) {
  ExpectErrors();
  auto* game = Activated(GoldenBiteLevels(), 0);
  auto* level = game->CurrentLevel();
  level->Init(game->_buttonContainer, game->_camAnimation.Get(), 5);
  EXPECT_TRUE(log.ContainsError("has no tester for rewarded item 5"));
  EXPECT_EQ(level->SelectedTester(), level->_testers[0].Get());
  EXPECT_TRUE(level->_testers[0]->gameObject()->activeSelf());
  EXPECT_FALSE(level->_testers[1]->gameObject()->activeSelf());
}

// The level's handler must sit on its copy alone: none on the game's container, one on the
// level's. Dispose then has to remove it from that same copy.
TEST_F(GoldenBiteStructureTest, TheLevelAnswersThroughItsOwnCopyOfTheButtons) {
  auto* game = Activated(GoldenBiteLevels(), 0);
  auto* level = game->CurrentLevel();
  level->Init(game->_buttonContainer, game->_camAnimation.Get(), 0);
  EXPECT_TRUE(game->_buttonContainer.OnClicked.empty());
  EXPECT_EQ(level->Buttons().OnClicked.size(), 1u);
  level->Dispose();
  EXPECT_TRUE(level->Buttons().OnClicked.empty());
}

// DestroyImmediate takes effect within the call, so no frame is needed before the static is read
// again. It must then read as null and not as a dangling pointer.
TEST_F(GoldenBiteStructureTest, TheRunningGameStaticDiesWithItsGame) {
  auto* game = Activated(GoldenBiteLevels(), 0);
  EXPECT_EQ(GoldenBiteMinigameManager::Instance.Get(), game);
  engine::DestroyImmediate(game->gameObject());
  EXPECT_EQ(GoldenBiteMinigameManager::Instance.Get(), nullptr);
}

}  // namespace
}  // namespace goldenbitetest
