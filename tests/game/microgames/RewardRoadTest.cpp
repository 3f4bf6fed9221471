// The reward micro-games in the level road, for what no remote value opens: a progression
// cycle of 3 over four FakeDetector levels autoplayed to wins (the badge after the third), and
// the showcase standing in for a level's template with a front character popup from a test
// unlock order and the toolset open for the whole level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/autoplay/Autoplayer.h"
#include "game/framework/config/GameConfig.h"
#include "game/microgames/CustomizableCharacter/CustomizableCharacterPopup.h"
#include "game/microgames/Toolset/ToolsetMicroGame.h"
#include "platform/engine/SettingsStore.h"
#include "tests/game/microgames/RewardFixture.h"

namespace microgametest {
namespace {

using MicroGames::CustomizableCharacterPopup;
using MicroGames::ToolsetMicroGame;
using MiniGameSystem::Config::GameConfig;
using MiniGameSystem::Utilities::EnumValue;
using engine::SettingsStore;

class RewardRoadTest : public RewardFixture {};

// Four levels against a cycle of three show that the badge comes at the end of the cycle and is
// not repeated by the level that follows it.
TEST_F(RewardRoadTest, AProgressionCycleOfThreeEarnsItsBadgeAfterTheThirdLevel) {
  GameConfig::SetProgressionCycle(3);
  WatchAnalytics();
  // The autoplayer is in place and set to win before the game starts, so the levels finish without
  // any input from the test.
  auto* player = engine::GameObject::Create("Players")->AddComponent<Autoplay::Autoplayer>();
  player->_mode = Autoplay::Autoplayer::Mode::Win;
  StartGame("\"Aa\",\"Ab\",\"Ac\",\"Ad\"");
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level completed") >= 3; }, 600)) << journal.Joined();
  // Three wins fill one cycle of three. The fourth only begins the next, so the stored value is 1
  // here and still 1 at the later check.
  EXPECT_EQ(SettingsStore::GetInt("__PROGRESSION_DATA__", -1), 1);
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level completed") >= 4; }, 300)) << journal.Joined();
  // The progression micro-game runs for all four levels, while the badge event is sent once.
  EXPECT_EQ(journal.Count("micro started ProgressionSystem"), 4u) << journal.Joined();
  EXPECT_EQ(SettingsStore::GetInt("__PROGRESSION_DATA__", -1), 1);
  ASSERT_EQ(journal.Count("event GD_CollectBadge"), 1u) << journal.Joined();
  EXPECT_EQ(Event("GD_CollectBadge")->parameters.value("BadgeID", -1), 1);
  // The level index counts from zero, so the third level is reported as 2.
  EXPECT_EQ(Event("GD_CollectBadge")->parameters.value("LevelIndex", -1), 2);
}

TEST_F(RewardRoadTest, TheShowcaseLevelOffersTheCharacterItemAndKeepsTheToolsetOpen) {
  GameConfig::SetToolsetUsingGames({"A"});
  // The unlock order, like the toolset's game list and the saved money, is set before the start,
  // so that the first level already comes up with them.
  GameConfig::SetCustomizableCharacterUnlockOrderForTests(
      {EnumValue::Of(HeadSlotTypes::FirstItem), EnumValue::Of(HeadSlotTypes::SecondItem)});
  SettingsStore::SetInt("__SCORESAVEKEY__", 1000);
  StartShowcase("\"11Aa\",\"Ab\"");

  // The front popup, claimed for a video.
  ASSERT_TRUE(AdvanceUntil([this] { return OpenOne<CustomizableCharacterPopup>() != nullptr; }, 3)) << journal.Joined();
  auto* popup = OpenOne<CustomizableCharacterPopup>();
  EXPECT_EQ(journal.Count("level started"), 0u) << "the popup holds the level back";
  ASSERT_TRUE(VideoReady());
  Click(popup->_rewardedButton.Get());
  ASSERT_TRUE(AdvanceUntil([this] { return OpenOne<CustomizableCharacterPopup>() == nullptr; }, 10)) << journal.Joined();
  // The claimed item is the head of the unlock order given above.
  EXPECT_EQ(SettingsStore::GetInt("__HEADSLOTTYPEKEY__", -1), static_cast<int>(HeadSlotTypes::FirstItem));
  EXPECT_EQ(SettingsStore::GetInt("__REWARDLEVELINDEXKEY__", -1), 1);

  // The toolset for the whole level: item 1 bought.
  ASSERT_TRUE(AdvanceUntil([this] { return OpenOne<ToolsetMicroGame>() != nullptr && journal.Count("level started") > 0; }, 3))
      << journal.Joined();
  auto* toolset = OpenOne<ToolsetMicroGame>();
  // The score is read right before the purchase and compared as a difference, so the check does
  // not depend on what came earlier in the road.
  const int money = GameDataManager::Score();
  Showcase()->shown.clear();
  Click(toolset->_toolsetBuyMoneyButton.Get());
  Frames(5);
  EXPECT_EQ(GameDataManager::Score(), money - ShowcaseGame::Price);
  EXPECT_EQ(SettingsStore::GetInt("FakeDetector_RewardedItem_1", -1), static_cast<int>(ItemStatus::Selected));
  EXPECT_EQ(Showcase()->shown, std::vector<int>{1}) << "the mini-game told at once";
  Advance(3);
  EXPECT_EQ(OpenOne<ToolsetMicroGame>(), toolset) << "open during play";

  ASSERT_TRUE(PlayToEnd(true));
  // The next level has its own mini-game, and Showcase() can be null in between, so the wait asks
  // for the level start and a live game together.
  ASSERT_TRUE(AdvanceUntil([this] { return journal.Count("level started") >= 2 && Showcase(); }, 20)) << journal.Joined();
  // The head claimed in the first level must be worn by both characters in the next one, and the
  // bought item must still be selected there.
  EXPECT_EQ(Showcase()->HeadsShown(), (std::vector<std::string>{"CharacterA 1", "CharacterB 1"}));
  ASSERT_TRUE(AdvanceUntil([this] { return OpenOne<ToolsetMicroGame>() != nullptr; }, 3)) << "the next level's toolset";
  EXPECT_EQ(Status(1), ItemStatus::Selected);
}

}  // namespace
}  // namespace microgametest
