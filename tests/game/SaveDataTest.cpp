// The player's saved progress: fresh values, migrations of old keys, banking of session
// money, the first-level gift, day flags and values read back from a damaged store.
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/gamedata/GamesThatHaveRewardedObjects.h"
#include "game/microgames/Chestroom/BaseChestBehaviour.h"
#include "game/microgames/ChestroomKeySystem/ChestroomKeySystemMicroGame.h"
#include "game/ui/overlays/Floating3DRewardedMoneyBubbleUIElement.h"
#include "game/ui/panels/GamePanelUI.h"
#include "tests/game/GameDataFixture.h"
#include "tests/support/RaiseEvent.h"

namespace {

using namespace MiniGameSystem::GameData;
using engine::SettingsStore;
using gametest::RunningLevel;
using MiniGameSystem::GameMechBehaviours::MicroGames::BaseChestBehaviour;
using MiniGameSystem::GameMechBehaviours::MicroGames::ChestroomKeySystemMicroGame;
using MiniGameSystem::UI::Overlays::Floating3DRewardedMoneyBubbleUIElement;
using MiniGameSystem::UI::Panels::GamePanelUI;

// Each test drives the static GameDataManager as a running game would and then compares its
// getters with the raw keys in SettingsStore. Tests that need old or damaged values seed the store
// before StartManager, because starting the manager is what reads, repairs and migrates them.
// After that, level, chest, bubble and panel events are raised and the manager's listeners do the
// work. Money scored in a level waits in session sums until LevelSessionCompleted, while chests,
// bubbles, bonus games and spending change the stored totals at once. The parameterized fixtures
// run the same sequence over tables of values.
class SaveData : public gametest::GameDataFixture {
 protected:
  // Every money event raised here, as "primary:amount" or "secondary:amount".
  void RecordMoneyEvents() {
    // The handlers keep a pointer to the fixture, so no money event may be raised through them
    // once the test object is gone.
    GameDataManager::RealScoreUpdated.Subscribe(
        [this](int amount, const FeedbackTypeList& feedback) {
          // Only the presence of feedback is recorded, not its kind: an empty list gives
          // "primary:120", a filled one "primary:50+feedback".
          journal.Add("primary:" + std::to_string(amount) + (feedback.empty() ? "" : "+feedback"));
        });
    // Both currencies write to the same journal, so a test can also check the order in which
    // primary and secondary events came.
    GameDataManager::RealSecondaryScoreUpdated.Subscribe(
        [this](int amount, const FeedbackTypeList& feedback) {
          journal.Add("secondary:" + std::to_string(amount) + (feedback.empty() ? "" : "+feedback"));
        });
  }
};

// Nothing is seeded before the start, so each value here is the default a new player gets.
TEST_F(SaveData, FreshInstallStartsAtLevelZeroWithSwitchesOn) {
  StartManager();
  EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
  EXPECT_EQ(GameDataManager::Score(), 0);
  EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
  EXPECT_EQ(GameDataManager::KeyCount(), 0);
  EXPECT_EQ(GameDataManager::RewardedSpinCount(), 0);
  EXPECT_TRUE(GameDataManager::IsVibrateEnabled());
  // The stored flag is on by default even though IsSoundEnabled answers false, so the two can't
  // stand in for each other.
  EXPECT_TRUE(GameDataManager::GameData()->Sound());
  EXPECT_FALSE(GameDataManager::IsSoundEnabled());  // the game does not use sound
  EXPECT_FALSE(GameDataManager::CollectedKeyThisRound());
  EXPECT_EQ(GameDataManager::HeadSlotType(), CustomizableCharacterData::HeadSlotTypes::DefaultItem);
  EXPECT_EQ(GameDataManager::RewardLevel(), 0);
  for (int day = 0; day < GameDataClass::DayCount; ++day) EXPECT_FALSE(GameDataManager::GameData()->GetDay(day));
}

// The defaults must be written to the store at start, not just answered by the getters, so the
// checks go to the raw keys.
TEST_F(SaveData, InitializeStoresEveryItemKeyWithItsDefault) {
  StartManager();
  // These two lines use plain numbers on purpose: 0 for the first item and 2 for the second. The
  // loop below casts the enum, so it would still pass if the ItemStatus values were renumbered,
  // while existing saves would change their meaning.
  EXPECT_EQ(Stored("FakeDetector_RewardedItem_0"), 0);
  EXPECT_EQ(Stored("FakeDetector_RewardedItem_1"), 2);
  for (auto type : GamesThatHaveRewardedObjects::RewardedLevelTypes) {
    EXPECT_EQ(Stored(GameDataManager::CastItemDataToString(type, 0)), static_cast<int>(ItemStatus::Selected));
    EXPECT_EQ(Stored(GameDataManager::CastItemDataToString(type, 1)), static_cast<int>(ItemStatus::Lock));
    // A rewarded game has two items, index 0 and 1. A key for index 2 would mean that the start
    // wrote past the item count checked on the next line.
    EXPECT_FALSE(SettingsStore::HasKey(GameDataManager::CastItemDataToString(type, 2)));
    EXPECT_EQ(GameDataManager::GetRewardedItemCount(type), 2);
  }
  // A game outside RewardedLevelTypes answers a count of 0 instead of failing.
  EXPECT_EQ(GameDataManager::GetRewardedItemCount(MiniGameTypes::CakeOrReal), 0);
}

// An old item key is the game name followed directly by the index, and its value moves to the
// "_RewardedItem_" form of the key.
TEST_F(SaveData, OldItemKeysAndBadgeMigrateAndOverwrite) {
  SettingsStore::SetInt("FakeDetector0", 1);
  // The new key is already taken, which sets up a conflict: the old key's 1 has to win over this
  // 2.
  SettingsStore::SetInt("FakeDetector_RewardedItem_0", 2);
  // The old value is 0, which means Selected, while item 1 defaults to Lock. Migration therefore
  // has to ask whether the key exists; treating 0 as missing would lose the player's choice.
  SettingsStore::SetInt("AcidNecklace1", 0);
  SettingsStore::SetInt("__BADGE", 4);
  // The same conflict for the badge: 4 from the old key replaces 9.
  SettingsStore::SetInt("__PROGRESSION_DATA__", 9);
  SettingsStore::SetInt("CakeOrReal0", 1);  // a game without items: not migrated

  StartManager();

  // Old keys must be gone after the move. Since they overwrite the new ones, a key left behind
  // would undo later progress at the next start.
  EXPECT_FALSE(SettingsStore::HasKey("FakeDetector0"));
  EXPECT_FALSE(SettingsStore::HasKey("AcidNecklace1"));
  EXPECT_FALSE(SettingsStore::HasKey("__BADGE"));
  EXPECT_EQ(Stored("FakeDetector_RewardedItem_0"), 1);
  EXPECT_EQ(Stored("AcidNecklace_RewardedItem_1"), 0);
  EXPECT_EQ(Stored("__PROGRESSION_DATA__"), 4);
  EXPECT_EQ(Stored("CakeOrReal0"), 1);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::FakeDetector, 0), ItemStatus::Unlock);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::AcidNecklace, 1), ItemStatus::Selected);
}

// One row holds the raw numbers put in the store for items 0 and 1, and the statuses both must
// read as afterwards.
struct StoredStatusCase {
  const char* label;
  int storedItem0;
  int storedItem1;
  ItemStatus item0;
  ItemStatus item1;
};
// GoogleTest finds this function by argument lookup and prints the label in failure messages in
// place of the bytes of the struct.
void PrintTo(const StoredStatusCase& c, std::ostream* out) { *out << c.label; }

class StoredItemStatus : public gametest::GameDataFixture, public ::testing::WithParamInterface<StoredStatusCase> {};

// Both items get a value in each row because their defaults differ, so a fallback that used one
// common default would show up.
TEST_P(StoredItemStatus, ReadsAsStoredOrAsTheItemsDefault) {
  const auto& c = GetParam();
  SettingsStore::SetInt("GoldenBite_RewardedItem_0", c.storedItem0);
  SettingsStore::SetInt("GoldenBite_RewardedItem_1", c.storedItem1);
  StartManager();
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::GoldenBite, 0), c.item0);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::GoldenBite, 1), c.item1);
  // The repaired value also has to reach the store. With -7 stored for item 1, for example, the
  // key must hold 2, the number of Lock, after the start.
  EXPECT_EQ(Stored("GoldenBite_RewardedItem_0"), static_cast<int>(c.item0));
  EXPECT_EQ(Stored("GoldenBite_RewardedItem_1"), static_cast<int>(c.item1));
}

// Values 0 to 2 are kept. 3, negative numbers and anything above 3 fall back to the item's own
// default, Selected for item 0 and Lock for item 1. Labels become part of the test names, so they
// have to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredItemStatus,
    ::testing::Values(StoredStatusCase{"NoneIsTheDefault", 3, 3, ItemStatus::Selected, ItemStatus::Lock},
                      StoredStatusCase{"KnownStatusesKept", 1, 0, ItemStatus::Unlock, ItemStatus::Selected},
                      StoredStatusCase{"NegativeIsTheDefault", -1, -7, ItemStatus::Selected, ItemStatus::Lock},
                      StoredStatusCase{"AboveThreeIsTheDefault", 4, 2147483647, ItemStatus::Selected, ItemStatus::Lock}),
    [](const auto& info) { return std::string(info.param.label); });

struct BankingCase {
  const char* label;
  bool success;
};
void PrintTo(const BankingCase& c, std::ostream* out) { *out << c.label; }

// Derives from SaveData rather than from the plain fixture because it needs RecordMoneyEvents.
class Banking : public SaveData, public ::testing::WithParamInterface<BankingCase> {};

// Primary money goes 100 + 30 - 5 = 125, secondary 7 + 4 = 11, and the level 41 + 1 = 42. The
// expectations don't look at the success flag, which is how the test states that a lost level
// banks the same as a won one.
TEST_P(Banking, SessionMoneyBankedAndLevelAdvancedWonOrLost) {
  SettingsStore::SetInt("__SCORESAVEKEY__", 100);
  SettingsStore::SetInt("__SECONDARYSCOREKEY__", 7);
  StartManager();
  RecordMoneyEvents();
  // The next level is derived from the running level and not from the stored one, so it has to be
  // set before the completion is raised.
  RunningLevel::Set(41);
  // Setting the key flag first gives the later check something to prove: it must be cleared by the
  // completion, not merely have stayed at its default.
  testsupport::RaiseEvent(ChestroomKeySystemMicroGame::BubblePopped);
  ASSERT_TRUE(GameDataManager::CollectedKeyThisRound());

  testsupport::RaiseEvent(LevelManager::Scored, 30, {FeedbackType::TextFeedback});
  // A negative amount lowers the session sum, here from 30 to 25; it is neither dropped nor raised
  // to zero.
  testsupport::RaiseEvent(LevelManager::Scored, -5, {});
  testsupport::RaiseEvent(LevelManager::SecondaryScored, 4, {});
  EXPECT_EQ(GameDataManager::Score(), 100);  // nothing is stored while the level runs
  testsupport::RaiseEvent(LevelManager::LevelSessionCompleted, LevelEnd(GetParam().success));

  EXPECT_EQ(GameDataManager::Score(), 125);
  EXPECT_EQ(GameDataManager::SecondaryScore(), 11);
  EXPECT_EQ(Stored("__SCORESAVEKEY__"), 125);
  EXPECT_EQ(Stored("__SECONDARYSCOREKEY__"), 11);
  EXPECT_EQ(Stored("__FISHLEVELSAVEKEY__"), 42);
  EXPECT_EQ(GameDataManager::CurrentLevel(), 42);
  EXPECT_FALSE(GameDataManager::CollectedKeyThisRound());
  EXPECT_TRUE(journal.entries().empty()) << journal.Joined();  // banking raises no money event

  // The sums were emptied: a second completion banks nothing more.
  RunningLevel::Set(42);
  testsupport::RaiseEvent(LevelManager::LevelSessionCompleted, LevelEnd(GetParam().success));
  EXPECT_EQ(GameDataManager::Score(), 125);
  // The level still advances with empty sums, from the running level 42 to 43, so only the money
  // part of a repeated completion has no effect.
  EXPECT_EQ(Stored("__FISHLEVELSAVEKEY__"), 43);
}

// Both outcomes run against identical expectations.
INSTANTIATE_TEST_SUITE_P(Results, Banking,
                         ::testing::Values(BankingCase{"AfterSuccess", true}, BankingCase{"AfterFailure", false}),
                         [](const auto& info) { return std::string(info.param.label); });

// The 40 and the 9 from the abandoned attempt vanish, and only the 10 scored after the restart is
// banked. Both currencies must be cleared, hence the check that the secondary total is 0.
TEST_F(SaveData, RestartDropsTheSessionSums) {
  StartManager();
  RunningLevel::Set(3);
  testsupport::RaiseEvent(LevelManager::Scored, 40, {});
  testsupport::RaiseEvent(LevelManager::SecondaryScored, 9, {});
  testsupport::RaiseEvent(LevelManager::LevelRestarted);
  testsupport::RaiseEvent(LevelManager::Scored, 10, {});
  testsupport::RaiseEvent(LevelManager::LevelSessionCompleted, LevelEnd(true));
  EXPECT_EQ(GameDataManager::Score(), 10);
  EXPECT_EQ(GameDataManager::SecondaryScore(), 0);
}

TEST_F(SaveData, FirstLevelGiftOnceOnLevelZero) {
  StartManager();
  RecordMoneyEvents();
  // The gift also depends on this flag; with it off, level zero pays nothing, as the
  // FirstLevelGift table shows.
  RunningLevel::SetInitialized(true);
  RunningLevel::Set(0);
  testsupport::RaiseEvent(LevelManager::LevelSessionStarted);
  EXPECT_EQ(GameDataManager::Score(), 500);
  EXPECT_EQ(Stored("__SCORESAVEKEY__"), 500);

  // Restarting and starting level zero again must not pay twice. By now the player holds 500 and
  // no longer counts as being without money.
  testsupport::RaiseEvent(LevelManager::LevelRestarted);
  testsupport::RaiseEvent(LevelManager::LevelSessionStarted);
  EXPECT_EQ(GameDataManager::Score(), 500);
  // Unlike banking, the gift is announced as a money event, and exactly once.
  EXPECT_EQ(journal.Joined(), "primary:500");
}

// Holds the starting conditions of a level and the money expected right after it starts.
struct GiftCase {
  const char* label;
  bool initialized;
  int level;
  int score;
  int expectedScore;
};
void PrintTo(const GiftCase& c, std::ostream* out) { *out << c.label; }

class FirstLevelGift : public gametest::GameDataFixture, public ::testing::WithParamInterface<GiftCase> {};

TEST_P(FirstLevelGift, OnlyForAPlayerWithoutMoneyOnLevelZero) {
  const auto& c = GetParam();
  // A zero is stored explicitly in most rows, so the gift has to look at the amount and not at
  // whether the key exists.
  SettingsStore::SetInt("__SCORESAVEKEY__", c.score);
  StartManager();
  RunningLevel::SetInitialized(c.initialized);
  RunningLevel::Set(c.level);
  testsupport::RaiseEvent(LevelManager::LevelSessionStarted);
  EXPECT_EQ(GameDataManager::Score(), c.expectedScore);
}

// The first row meets the conditions and gets 500. Each other row breaks exactly one of them: the
// chain isn't initialized, the level isn't zero, or the player already has 20, which then stays
// 20.
INSTANTIATE_TEST_SUITE_P(Cases, FirstLevelGift,
                         ::testing::Values(GiftCase{"LevelZeroWithoutMoney", true, 0, 0, 500},
                                           GiftCase{"BeforeTheChainIsInitialized", false, 0, 0, 0},
                                           GiftCase{"LevelThirty", true, 30, 0, 0},
                                           GiftCase{"LevelOne", true, 1, 0, 0},
                                           GiftCase{"PlayerWithMoney", true, 0, 20, 20}),
                         [](const auto& info) { return std::string(info.param.label); });

// The flag says whether starting this level clears the day flags.
struct DayResetCase {
  int level;
  bool reset;
};
void PrintTo(const DayResetCase& c, std::ostream* out) { *out << "level " << c.level; }

class DayFlags : public gametest::GameDataFixture, public ::testing::WithParamInterface<DayResetCase> {};

// Levels 0, 30 and 60 clear the flags, while the neighbours 29 and 31 leave them alone, so zero
// counts as a multiple of thirty. Clearing has to reach both memory and store, or the old flags
// would return at the next start.
TEST_P(DayFlags, ClearedAtTheStartOfEveryThirtiethLevel) {
  for (int day = 0; day < GameDataClass::DayCount; ++day) SettingsStore::SetInt(GameDataClass::DayKey(day), 1);
  StartManager();
  // Confirms that the seeded flags were loaded and survived the start of the manager. Without
  // this, flags that were never read would pass the reset rows.
  for (int day = 0; day < GameDataClass::DayCount; ++day) ASSERT_TRUE(GameDataManager::GameData()->GetDay(day));

  RunningLevel::Set(GetParam().level);
  testsupport::RaiseEvent(LevelManager::LevelSessionStarted);
  for (int day = 0; day < GameDataClass::DayCount; ++day) {
    EXPECT_EQ(GameDataManager::GameData()->GetDay(day), !GetParam().reset) << day;
    EXPECT_EQ(Stored(GameDataClass::DayKey(day)), GetParam().reset ? 0 : 1) << day;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, DayFlags,
                         ::testing::Values(DayResetCase{0, true}, DayResetCase{30, true}, DayResetCase{60, true},
                                           DayResetCase{31, false}, DayResetCase{29, false}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

// A day counts as completed for the exact value 1, so the stored 2 reads as false. The vibration
// switch follows another rule, where any non-zero value is on.
TEST_F(SaveData, DayFlagIsSetOnlyByAStoredOne) {
  SettingsStore::SetInt(GameDataClass::DayKey(0), 1);
  SettingsStore::SetInt(GameDataClass::DayKey(1), 2);
  SettingsStore::SetInt(GameDataClass::DayKey(29), 1);
  StartManager();
  EXPECT_TRUE(GameDataManager::GameData()->GetDay(0));
  EXPECT_FALSE(GameDataManager::GameData()->GetDay(1));
  EXPECT_TRUE(GameDataManager::GameData()->GetDay(29));
  // The index is appended without padding. Saved games hold keys of this form, so changing it
  // would lose their day flags.
  EXPECT_EQ(GameDataClass::DayKey(29), "__DAYSUCCESSFULLYCOMPLETEDKEY__29");
}

// One key is damaged or unusual per row, while the three expectations cover level, money and
// vibration together. A bad value in one key must therefore leave the other two at their defaults.
struct StoredValueCase {
  const char* label;
  const char* key;
  int value;
  int level;
  int score;
  bool vibration;
};
void PrintTo(const StoredValueCase& c, std::ostream* out) { *out << c.label; }

class StoredValues : public gametest::GameDataFixture, public ::testing::WithParamInterface<StoredValueCase> {};

TEST_P(StoredValues, ReadSafely) {
  const auto& c = GetParam();
  SettingsStore::SetInt(c.key, c.value);
  StartManager();
  EXPECT_EQ(GameDataManager::CurrentLevel(), c.level);
  EXPECT_EQ(GameDataManager::Score(), c.score);
  EXPECT_EQ(GameDataManager::IsVibrateEnabled(), c.vibration);
}

// The rules differ by key: a negative level becomes 0, but negative money stays as stored, -20. A
// level of 100000 isn't cut down, and the vibration switch is off for 0 and on for 5.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredValues,
    ::testing::Values(StoredValueCase{"NegativeLevelCountsAsZero", "__FISHLEVELSAVEKEY__", -5, 0, 0, true},
                      StoredValueCase{"LargeLevelKept", "__FISHLEVELSAVEKEY__", 100000, 100000, 0, true},
                      StoredValueCase{"NegativeMoneyReadAsStored", "__SCORESAVEKEY__", -20, 0, -20, true},
                      StoredValueCase{"AnyNonZeroSwitchIsOn", "__VIBRATIONKEY__", 5, 0, 0, true},
                      StoredValueCase{"ZeroSwitchIsOff", "__VIBRATIONKEY__", 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.label); });

// Types aren't converted: 12.5 doesn't become 12 money, and the text "0" doesn't switch the sound
// off, which stays at its default of on.
TEST_F(SaveData, ValueOfTheWrongTypeReadsAsTheDefault) {
  SettingsStore::SetString("__FISHLEVELSAVEKEY__", "seven");
  SettingsStore::SetFloat("__SCORESAVEKEY__", 12.5f);
  SettingsStore::SetString("__SOUNDKEY", "0");
  StartManager();
  EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
  EXPECT_EQ(GameDataManager::Score(), 0);
  EXPECT_TRUE(GameDataManager::GameData()->Sound());
}

TEST_F(SaveData, DamagedSettingsFileStartsFromDefaults) {
  ExpectErrors();
  // The engine is down while the file is replaced, so the damaged text is what the following
  // Restart finds.
  engine::Engine::Shutdown();
  {
    // The inner block closes the stream, which flushes the text to disk before the engine reads
    // it. Truncating removes what an earlier run may have saved.
    std::ofstream out(DataFolder() / "settings.json", std::ios::trunc);
    // The JSON breaks off inside an object, so it can't be parsed. The readable 5 must not turn up
    // as the score either.
    out << "{\"__SCORESAVEKEY__\": {\"i\": 5";
  }
  Restart();
  StartManager();
  EXPECT_EQ(GameDataManager::Score(), 0);
  EXPECT_EQ(GameDataManager::CurrentLevel(), 0);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::FakeDetector, 0), ItemStatus::Selected);
  // Falling back to defaults isn't enough; the damage has to be reported in the log too.
  EXPECT_FALSE(log.Errors().empty());
}

TEST_F(SaveData, ProgressSurvivesARestartOnTheSameDataFolder) {
  StartManager();
  RunningLevel::Set(6);
  testsupport::RaiseEvent(LevelManager::Scored, 70, {});
  testsupport::RaiseEvent(LevelManager::LevelSessionCompleted, LevelEnd(true));
  testsupport::RaiseEvent(ChestroomKeySystemMicroGame::BubblePopped);
  // Item 1 defaults to Lock, so reading Unlock after the restart proves that it came from the
  // store.
  GameDataManager::SetRewardedItemData(MiniGameTypes::FakeSaber, 1, ItemStatus::Unlock);
  Frames(1);

  Restart();
  StartManager();
  EXPECT_EQ(GameDataManager::Score(), 70);
  EXPECT_EQ(GameDataManager::CurrentLevel(), 7);
  EXPECT_EQ(GameDataManager::KeyCount(), 1);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::FakeSaber, 1), ItemStatus::Unlock);

  // Listeners of the ended run are gone: one raise credits once.
  testsupport::RaiseEvent(LevelManager::Scored, 5, {});
  // 70 + 5 gives 75. A listener left over from the first run would count the 5 twice and give 80.
  testsupport::RaiseEvent(LevelManager::LevelSessionCompleted, LevelEnd(true));
  EXPECT_EQ(GameDataManager::Score(), 75);
}

// --- money and keys -------------------------------------------------------------------------

TEST_F(SaveData, KeysCountUpAndResetWhenTheChestRoomOpens) {
  StartManager();
  int updates = 0;
  // Counts announcements, not keys: two popped bubbles and the reset when the room opens make 3.
  GameDataManager::KeyCountUpdated.Subscribe([&] { ++updates; });
  testsupport::RaiseEvent(ChestroomKeySystemMicroGame::BubblePopped);
  testsupport::RaiseEvent(ChestroomKeySystemMicroGame::BubblePopped);
  EXPECT_EQ(GameDataManager::KeyCount(), 2);
  EXPECT_EQ(Stored("__REWARDEDKEYKEY__"), 2);
  // This is a flag, so it stays 1 although two keys were collected.
  EXPECT_EQ(Stored("__KEYCOLLECTEDTHISLEVEL__"), 1);
  EXPECT_TRUE(GameDataManager::CollectedKeyThisRound());
  // Opening the room uses up the keys at once, in memory and in the store.
  testsupport::RaiseEvent(ChestroomKeySystemMicroGame::RewardedGameOpening);
  EXPECT_EQ(GameDataManager::KeyCount(), 0);
  EXPECT_EQ(Stored("__REWARDEDKEYKEY__"), 0);
  EXPECT_EQ(updates, 3);
}

// Primary money adds up to 120 + 50 + 30 = 200 and is spent down to 0; secondary money is 15 + 8 =
// 23. No level is completed here, so the stored totals show that these paths bypass the session
// sums.
TEST_F(SaveData, ChestsBubblesAndSpendingWriteAtOnceAndAnnounce) {
  StartManager();
  RecordMoneyEvents();
  // A chest with both flags true pays primary money, and with both false secondary.
  testsupport::RaiseEvent(BaseChestBehaviour::ChestOpened, 120, true, true);
  testsupport::RaiseEvent(BaseChestBehaviour::ChestOpened, 15, false, false);
  testsupport::RaiseEvent(Floating3DRewardedMoneyBubbleUIElement::RewardedWatched, 50, false, {FeedbackType::ImageParticleFeedback});
  // For a watched bubble the flag works the other way round from the chest: true pays secondary
  // money, false primary.
  testsupport::RaiseEvent(Floating3DRewardedMoneyBubbleUIElement::RewardedWatched, 8, true, {FeedbackType::ImageParticleFeedback});
  GameDataManager::OnBonusGameScored(30);
  // The player owns exactly 200, so the comparison has to include equality. The check for 23
  // secondary below relies on the same rule.
  ASSERT_TRUE(GameDataManager::DoesPlayerHaveXPrimaryMoney(200));
  // Spending is announced through the same event as earning, with a negative amount:
  // "primary:-200".
  GameDataManager::OnSpendMoney(200);

  EXPECT_EQ(GameDataManager::Score(), 0);
  EXPECT_EQ(GameDataManager::SecondaryScore(), 23);
  EXPECT_EQ(Stored("__SCORESAVEKEY__"), 0);
  EXPECT_EQ(Stored("__SECONDARYSCOREKEY__"), 23);
  EXPECT_FALSE(GameDataManager::DoesPlayerHaveXPrimaryMoney(1));
  EXPECT_TRUE(GameDataManager::DoesPlayerHaveXSecondaryMoney(23));
  EXPECT_EQ(journal.Joined(),
            "primary:120, secondary:15, primary:50+feedback, secondary:8+feedback, primary:30, primary:-200");
}

// Three additions would overflow an int here: the session sum, the banked total and the level
// number. Signed overflow is undefined in C++, so each must stop at 2147483647.
TEST_F(SaveData, MoneyStopsAtTheIntRange) {
  SettingsStore::SetInt("__SCORESAVEKEY__", 2147483600);
  StartManager();
  RunningLevel::Set(2147483647);
  testsupport::RaiseEvent(LevelManager::Scored, 2147483647, {});
  // The session sum is already at its maximum, so these 100 have to be absorbed before banking
  // begins.
  testsupport::RaiseEvent(LevelManager::Scored, 100, {});
  testsupport::RaiseEvent(LevelManager::LevelSessionCompleted, LevelEnd(true));
  EXPECT_EQ(GameDataManager::Score(), 2147483647);
  EXPECT_EQ(GameDataManager::CurrentLevel(), 2147483647);
  // Spending the lowest int amounts to adding money, and negating that number overflows. It is
  // written as a subtraction because 2147483648 doesn't fit in an int literal's range.
  GameDataManager::OnSpendMoney(-2147483647 - 1);
  EXPECT_EQ(GameDataManager::Score(), 2147483647);
}

// --- switches -------------------------------------------------------------------------------

TEST_F(SaveData, SoundToggleStoresTheFlagAndReportsIt) {
  StartManager();
  // The index and tag given here come back in the analytics data below, as 5 and "Ha".
  RunningLevel::Set(5, LevelIDs::Ha);
  testsupport::RaiseEvent(GamePanelUI::SoundButtonClicked);
  EXPECT_FALSE(GameDataManager::GameData()->Sound());
  EXPECT_EQ(Stored("__SOUNDKEY"), 0);
  testsupport::RaiseEvent(GamePanelUI::SoundButtonClicked);
  EXPECT_TRUE(GameDataManager::GameData()->Sound());
  EXPECT_EQ(Stored("__SOUNDKEY"), 1);

  // Stops the test if the count is wrong, because the next lines index into the vector.
  ASSERT_EQ(sdk.sent.size(), 2u);
  // The event is named after the state reached by the click; sound starts on, so OFF comes first.
  EXPECT_EQ(sdk.sent[0].name, "UI_Button_SoundOFF");
  EXPECT_EQ(sdk.sent[1].name, "UI_Button_SoundON");
  for (const auto& e : sdk.sent) {
    EXPECT_EQ(e.data, (nlohmann::json{{"LevelIndex", 5}, {"Level_Tag", "Ha"}}));
    EXPECT_EQ(e.options, (nlohmann::json{{"WithGameProgress", true}}));
  }
}

// Works like the sound switch in memory and store, but must send no analytics event.
TEST_F(SaveData, VibrationToggleStoresTheFlagAndReportsNothing) {
  StartManager();
  testsupport::RaiseEvent(GamePanelUI::VibrationButtonClicked);
  EXPECT_FALSE(GameDataManager::IsVibrateEnabled());
  EXPECT_EQ(Stored("__VIBRATIONKEY__"), 0);
  testsupport::RaiseEvent(GamePanelUI::VibrationButtonClicked);
  EXPECT_TRUE(GameDataManager::IsVibrateEnabled());
  EXPECT_EQ(Stored("__VIBRATIONKEY__"), 1);
  EXPECT_TRUE(sdk.sent.empty());
}

// StartManager is left out on purpose, so the static calls run without an instance behind them.
TEST_F(SaveData, WithoutAnInstanceReadsAnswerDefaultsAndWritesAreRefused) {
  ExpectErrors();
  EXPECT_EQ(GameDataManager::GameData(), nullptr);
  EXPECT_EQ(GameDataManager::Score(), 0);
  EXPECT_FALSE(GameDataManager::IsSoundEnabled());
  GameDataManager::OnBonusGameScored(10);
  // The store is checked instead of Score(), which answers 0 without an instance and so couldn't
  // reveal a write.
  EXPECT_FALSE(SettingsStore::HasKey("__SCORESAVEKEY__"));
  EXPECT_TRUE(log.ContainsError("GameDataManager is not initialized"));
}

}  // namespace
