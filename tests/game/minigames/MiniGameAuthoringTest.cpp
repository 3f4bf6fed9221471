// The level copy a mini-game level index chooses: the index wraps over the templates both
// ways; an empty list, or a template without the level's component, is logged as a content
// error of the game and builds nothing that stays.
#include <gtest/gtest.h>

#include "game/minigames/MiniGameAuthoring.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace authoringtest {
namespace {

class LevelMark : public engine::Behaviour {};

class MiniGameAuthoringTest : public testsupport::EngineFixture {
 protected:
  // Templates whose roots are named by their position; the last has no LevelMark when asked.
  static std::vector<engine::Template> Templates(int count, bool lastUnmarked = false) {
    std::vector<engine::Template> templates;
    for (int i = 0; i < count; ++i)
      templates.push_back({"Level" + std::to_string(i), [i, count, lastUnmarked](engine::Transform* parent) {
                             auto* root = engine::GameObject::Create("Level" + std::to_string(i), parent);
                             if (!(lastUnmarked && i == count - 1)) root->AddComponent<LevelMark>();
                             return root;
                           }});
    return templates;
  }
};

TEST_F(MiniGameAuthoringTest, TheIndexWrapsOverTheTemplates) {
  auto* parent = engine::GameObject::Create("Game")->transform();
  const auto templates = Templates(3);
  for (const auto& [index, name] : std::vector<std::pair<int, std::string>>{{0, "Level0"}, {4, "Level1"}, {-1, "Level2"}, {6, "Level0"}}) {
    auto* level = MiniGames::Authoring::InstantiateLevel<LevelMark>(templates, index, parent, "Game");
    ASSERT_NE(level, nullptr) << index;
    EXPECT_EQ(level->gameObject()->name, name) << index;
    EXPECT_EQ(level->transform()->parent(), parent);
  }
}

TEST_F(MiniGameAuthoringTest, AnEmptyListOrALevelWithoutItsComponentIsAContentError) {
  ExpectErrors();
  auto* parent = engine::GameObject::Create("Game")->transform();
  EXPECT_EQ(MiniGames::Authoring::InstantiateLevel<LevelMark>({}, 2, parent, "Game"), nullptr);
  EXPECT_TRUE(log.ContainsError("Game content: the mini-game has no level template"));
  EXPECT_EQ(MiniGames::Authoring::InstantiateLevel<LevelMark>(Templates(2, true), 1, parent, "Game"), nullptr);
  EXPECT_TRUE(log.ContainsError("Game content: level template 1 has no level"));
  Frames(1);
  EXPECT_EQ(parent->childCount(), 0) << "the copy without a level is destroyed";
}

}  // namespace
}  // namespace authoringtest
