// The game's parts on their own (no host): the level index wraps over the level templates,
// an empty template list is a content error, the level works on its own copy of the buttons,
// and the running-game static is cleared with its game.
#include <gtest/gtest.h>

#include "game/minigames/FakeID/FakeIDLevelManager.h"
#include "game/minigames/FakeID/FakeIDMinigameManager.h"
#include "game/minigames/FakeID/FakeIDTemplate.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace fakeidtest {
namespace {

using namespace MiniGames::FakeID_Minigame::FakeIDScripts;

// Without a host, the tests make its calls themselves, in order: the hook before activation,
// SetActive(true), then the hook after it. Tests that only need the level or the static stop after
// the first.
class FakeIDStructureTest : public testsupport::EngineFixture {
 protected:
  FakeIDMinigameManager* Build(const std::vector<FakeIDLevelSheet>& levels) {
    return BuildFakeIDTemplate(nullptr, levels)->GetComponent<FakeIDMinigameManager>();
  }
  // The names tell the levels apart in the wrap test, which never plays their lines.
  static std::vector<FakeIDLevelSheet> ThreeLevels() {
    return {{"Level_0", {Falsity::Real}}, {"Level_1", {Falsity::Fake, Falsity::Real}}, {"Level_2", {}}};
  }
};

struct WrapCase {
  int index;
  const char* level;
};

class FakeIDWrap : public FakeIDStructureTest, public ::testing::WithParamInterface<WrapCase> {};

// The first hook alone builds the level, so no activation is needed. With three templates, index 3
// gives 3 % 3 = 0 and index 7 gives 7 % 3 = 1, which is Level_1.
TEST_P(FakeIDWrap, TheLevelIndexPlaysIndexModuloTheCount) {
  auto* game = Build(ThreeLevels());
  game->OnJustBeforeMiniGameActivated(GetParam().index);
  ASSERT_NE(game->CurrentLevel(), nullptr);
  EXPECT_EQ(game->CurrentLevel()->gameObject()->name, GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Index, FakeIDWrap,
                         ::testing::Values(WrapCase{0, "Level_0"}, WrapCase{2, "Level_2"}, WrapCase{3, "Level_0"},
                                           WrapCase{7, "Level_1"}));

TEST_F(FakeIDStructureTest, NoLevelTemplateIsAContentErrorAndBuildsNothing) {
  ExpectErrors();
  auto* game = Build({});
  game->OnJustBeforeMiniGameActivated(0);
  EXPECT_TRUE(log.ContainsError("has no level template"));
  EXPECT_EQ(game->CurrentLevel(), nullptr);
  // Activation goes on although no level exists: the second hook and a few frames must cope with a
  // null current level.
  game->gameObject()->SetActive(true);
  game->OnJustAfterMiniGameActivated();
  Frames(3);
}

// Copying the container copies the button pointers but keeps the click handlers apart. After
// activation the level's copy has one handler and the game's has none, so code that subscribes to
// the game's container would not be hearing the level's clicks.
TEST_F(FakeIDStructureTest, TheLevelAnswersThroughItsOwnCopyOfTheButtons) {
  auto* game = Build(FakeIDLevels());
  game->OnJustBeforeMiniGameActivated(0);
  game->gameObject()->SetActive(true);
  game->OnJustAfterMiniGameActivated();
  auto* level = game->CurrentLevel();
  EXPECT_TRUE(game->_buttons.OnClicked.empty()) << "the game's container is not the level's";
  EXPECT_EQ(level->Buttons().OnClicked.size(), 1u);
  EXPECT_EQ(level->Buttons().realButton, game->_buttons.realButton) << "both copies point at the same buttons";
  // Dispose must remove the handler the level added, leaving its container empty.
  level->Dispose();
  EXPECT_TRUE(level->Buttons().OnClicked.empty());
}

TEST_F(FakeIDStructureTest, TheRunningGameStaticDiesWithItsGame) {
  auto* game = Build(FakeIDLevels());
  game->OnJustBeforeMiniGameActivated(0);
  EXPECT_EQ(FakeIDMinigameManager::Instance.Get(), game);
  // Destroys the game at once, so the static can be checked on the next line without running a
  // frame.
  engine::DestroyImmediate(game->gameObject());
  EXPECT_EQ(FakeIDMinigameManager::Instance.Get(), nullptr);
}

}  // namespace
}  // namespace fakeidtest
