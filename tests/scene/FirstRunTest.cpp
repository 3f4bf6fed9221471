// A first run on a fresh data folder with no remote configuration, through the real scene:
// the built-in order of 32 levels, every one of a built mini-game, its first levels played to
// success with none skipped, the progress stored after each level, and what the operator reads
// in the events file.
#include <gtest/gtest.h>

#include <map>

#include "game/framework/config/GameConfig.h"
#include "platform/engine/SettingsStore.h"
#include "tests/scene/GameSceneFixture.h"

namespace scenetest {
namespace {

using GameData::GameDataManager;
using GameData::LevelIDs;

class FirstRun : public GameSceneFixture {};

TEST_F(FirstRun, PlaysTheBuiltInOrderWithoutSkippingAndStoresTheProgress) {
  Start();
  ASSERT_TRUE(RunUntil([] { return LevelManager::IsInitialized(); }, 20));
  EXPECT_EQ(Config::GameConfig::LevelOrder().size(), 32u);
  EXPECT_EQ(engine::SettingsStore::GetInt("MiniGamePlayed_A", 0), 0);

  ASSERT_TRUE(RunUntilLevelEnds(1));
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0], LevelIDs::Aa);
  EXPECT_TRUE(results[0]);
  const int moneyAfterFirst = GameDataManager::Score();
  EXPECT_GT(moneyAfterFirst, 500) << "the starting gift plus what the level earned";
  EXPECT_EQ(GameDataManager::CurrentLevel(), 1);
  EXPECT_EQ(engine::SettingsStore::GetInt("MiniGamePlayed_A", 0), 1);
  // The level-end popup closes by itself and leads on.
  ASSERT_TRUE(RunUntil([this] { return started.size() == 2; }, 60));
  EXPECT_EQ(started[1], LevelIDs::Ha);
  EXPECT_EQ(LevelManager::Session.CurrentLevelIndex(), 1) << "level 2";

  ASSERT_TRUE(RunUntilLevelEnds(2));
  EXPECT_TRUE(results[1]);
  EXPECT_GT(GameDataManager::Score(), moneyAfterFirst);
  EXPECT_EQ(GameDataManager::CurrentLevel(), 2);
  ASSERT_TRUE(RunUntil([this] { return started.size() == 3; }, 60));
  EXPECT_EQ(started[2], LevelIDs::Wa);
  EXPECT_EQ(LevelManager::Session.CurrentLevelIndex(), 2) << "level 3";
  ASSERT_TRUE(RunUntilLevelEnds(3));
  EXPECT_TRUE(results[2]);
  EXPECT_EQ(GameDataManager::CurrentLevel(), 3);
  Frames(2);

  const auto events = Events();
  std::vector<std::string> skipped;
  std::map<std::string, int> counts;
  long lastSequence = -1;
  for (const auto& e : events) {
    if (e["source"] != "analytics" || e["kind"] != "event") continue;
    const std::string name = e["name"];
    ++counts[name];
    // The impression reports go to the app platform directly, not through the router.
    if (name == "ad_impression" || name == "custom_ad_impression") continue;
    if (name == LevelManager::NoMiniGameEvent) skipped.push_back(Parameter(e, "LevelTag"));
    const auto sequence = Parameter(e, "sequence_id");
    ASSERT_FALSE(sequence.empty()) << name;
    EXPECT_EQ(std::stol(sequence), lastSequence + 1) << name;
    lastSequence = std::stol(sequence);
    if (name == "SDK_LevelStart" || name == "SDK_LevelComplete" || name == "GD_StageComplete") {
      EXPECT_FALSE(Parameter(e, "LevelIndex").empty()) << name << " carries the game progress";
      EXPECT_FALSE(Parameter(e, "LevelTag").empty()) << name << " carries the game progress";
    }
  }
  EXPECT_EQ(skipped, std::vector<std::string>{});
  EXPECT_EQ(counts["SDK_LevelStart"], 3);
  EXPECT_EQ(counts["SDK_LevelComplete"], 3);
  EXPECT_GE(counts["GD_StageComplete"], 3);
  EXPECT_GE(counts["AD_INT_LOAD_REQUESTED"], 1);
  EXPECT_GE(counts["AD_REW_LOAD_REQUESTED"], 1);
}

}  // namespace
}  // namespace scenetest
