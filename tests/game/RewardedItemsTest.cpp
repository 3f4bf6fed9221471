// The status table of the mini-games' rewarded items: which item is selected, and how a change
// is stored, saved to disk and announced.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/game/GameDataFixture.h"

namespace {

using namespace MiniGameSystem::GameData;
using engine::SettingsStore;

// These two messages tell the failures apart: the game keeps no list of items, or it has a list
// but the id lies outside it.
constexpr const char* NoListError = "Game rewardeds are not saved in the system!";
constexpr const char* NoItemError = "Item is not saved in the system!";

class RewardedItems : public gametest::GameDataFixture {};

// A starting table and the item it should select. The position in stored is the item id, and an
// empty list leaves the statuses to the manager's defaults.
struct SelectedCase {
  const char* label;
  MiniGameTypes type;
  std::vector<ItemStatus> stored;
  int selected;
  bool logsNoList;
};
void PrintTo(const SelectedCase& c, std::ostream* out) { *out << c.label; }

class SelectedRewardedItem : public gametest::GameDataFixture, public ::testing::WithParamInterface<SelectedCase> {};

// The result 0 is ambiguous: item 0 may be selected, no item may be, or the game may have no
// items. Only the last case logs an error, which is why the log is compared in both directions.
TEST_P(SelectedRewardedItem, LowestSelectedIdOrZero) {
  const auto& c = GetParam();
  if (c.logsNoList) ExpectErrors();
  // The statuses are written before the manager starts, as if an earlier session had left them in
  // the settings.
  for (std::size_t i = 0; i < c.stored.size(); ++i)
    SettingsStore::SetInt(GameDataManager::CastItemDataToString(c.type, static_cast<int>(i)),
                          static_cast<int>(c.stored[i]));
  StartManager();
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(c.type), c.selected);
  EXPECT_EQ(log.ContainsError(NoListError), c.logsNoList);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SelectedRewardedItem,
    ::testing::Values(
        SelectedCase{"SecondSelected", MiniGameTypes::FakeDetector, {ItemStatus::Unlock, ItemStatus::Selected}, 1, false},
        SelectedCase{"NoneSelected", MiniGameTypes::FakeDetector, {ItemStatus::Unlock, ItemStatus::Unlock}, 0, false},
        SelectedCase{"BothSelectedLowestWins", MiniGameTypes::EarpodTester, {ItemStatus::Selected, ItemStatus::Selected}, 0,
                     false},
        SelectedCase{"FreshDefaults", MiniGameTypes::FakeSaber, {}, 0, false},
        SelectedCase{"GameWithoutItems", MiniGameTypes::CakeOrReal, {}, 0, true}),
    [](const auto& info) { return std::string(info.param.label); });

// One change to an item and its effects: the key written, the number of selection events, the
// status read back and the error, if there is one.
struct SetItemCase {
  const char* label;
  MiniGameTypes type;
  int itemId;
  ItemStatus status;
  int selectedEvents;
  std::optional<ItemStatus> readBack;  // nothing: the game keeps no list
  const char* error;                   // nullptr: none
};
void PrintTo(const SetItemCase& c, std::ostream* out) { *out << c.label; }

class SetRewardedItem : public gametest::GameDataFixture, public ::testing::WithParamInterface<SetItemCase> {};

// The key must be written in every case, even when the table has no such item. The event is raised
// only for a selection that the table accepts.
TEST_P(SetRewardedItem, WritesSavesToDiskAndAnnouncesASelection) {
  const auto& c = GetParam();
  if (c.error) ExpectErrors();
  StartManager();
  Frames(1);  // the initial item keys reach the file
  int selectedEvents = 0;
  // Subscribed after the manager has started, so the count covers just the call under test.
  GameDataManager::SelectedObjectChanged.Subscribe([&] { ++selectedEvents; });

  GameDataManager::SetRewardedItemData(c.type, c.itemId, c.status);

  const auto key = GameDataManager::CastItemDataToString(c.type, c.itemId);
  EXPECT_EQ(Stored(key), static_cast<int>(c.status));
  // Reads settings.json itself, because the store would return the new value from memory even if
  // nothing had been saved. No frame runs in between, so the call has to save on its own.
  EXPECT_EQ(IntOnDisk(key), static_cast<int>(c.status)) << "saved to disk without waiting for the frame";
  EXPECT_FALSE(SettingsStore::IsDirty());
  EXPECT_EQ(selectedEvents, c.selectedEvents);
  if (c.readBack) {
    EXPECT_EQ(GameDataManager::GetRewardedItemData(c.type, c.itemId), *c.readBack);
  }
  if (c.error) {
    EXPECT_TRUE(log.ContainsError(c.error));
  }
}

// FakeDetector has the items 0 and 1. Selecting 1 raises one event, while unlocking it raises
// none. Id 2 is beyond the list: its key still reaches the disk, but an error is logged and no
// event follows.
INSTANTIATE_TEST_SUITE_P(
    Tables, SetRewardedItem,
    ::testing::Values(
        SetItemCase{"SelectRaisesOnce", MiniGameTypes::FakeDetector, 1, ItemStatus::Selected, 1, ItemStatus::Selected, nullptr},
        SetItemCase{"UnlockRaisesNothing", MiniGameTypes::FakeDetector, 1, ItemStatus::Unlock, 0, ItemStatus::Unlock, nullptr},
        SetItemCase{"LockRaisesNothing", MiniGameTypes::Fakeantics, 0, ItemStatus::Lock, 0, ItemStatus::Lock, nullptr},
        SetItemCase{"GameWithoutItemsStillWritesTheKey", MiniGameTypes::CakeOrReal, 0, ItemStatus::Selected, 0,
                    std::nullopt, NoListError},
        SetItemCase{"ItemBeyondTheListWritesTheKeyOnly", MiniGameTypes::FakeDetector, 2, ItemStatus::Selected, 0,
                    std::nullopt, NoItemError}),
    [](const auto& info) { return std::string(info.param.label); });

// Item 0 of MeltingGoods starts out selected, so selecting item 1 leaves two selected and the
// lowest id still wins. Item 1 takes effect only after item 0 is set to Unlock, which means the
// caller has to release the old selection itself.
TEST_F(RewardedItems, SelectingDoesNotUnselectTheOthers) {
  StartManager();
  GameDataManager::SetRewardedItemData(MiniGameTypes::MeltingGoods, 1, ItemStatus::Selected);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::MeltingGoods, 0), ItemStatus::Selected);
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::MeltingGoods), 0);
  GameDataManager::SetRewardedItemData(MiniGameTypes::MeltingGoods, 0, ItemStatus::Unlock);
  EXPECT_EQ(GameDataManager::GetSelectedRewardedItem(MiniGameTypes::MeltingGoods), 1);
}

TEST_F(RewardedItems, LookupsOutsideTheTableAnswerNone) {
  ExpectErrors();
  StartManager();
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::CakeOrReal, 0), ItemStatus::None);
  // Reading an item of a game without a list is silent, unlike GetSelectedRewardedItem or
  // SetRewardedItemData. This check has to come before the lookups below, which do log.
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::FakeDetector, 2), ItemStatus::None);
  EXPECT_EQ(GameDataManager::GetRewardedItemData(MiniGameTypes::FakeDetector, -1), ItemStatus::None);
  // One error for id 2 and one for -1; both ends of the range are checked.
  EXPECT_EQ(log.Count(NoItemError), 2u);
  // The key is built from the kind's name and the item id, so renaming a kind would leave statuses
  // saved under the old name unread.
  EXPECT_EQ(GameDataManager::CastItemDataToString(MiniGameTypes::AcidNecklace, 12), "AcidNecklace_RewardedItem_12");
}

}  // namespace
