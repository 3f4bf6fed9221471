// The customizable character's stored record and the search for the next item to offer.
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/gamedata/CustomizableCharacterData.h"
#include "game/framework/gamedata/ItemStatus.h"
#include "tests/game/GameDataFixture.h"

namespace {

using MiniGameSystem::GameData::CustomizableCharacterData;
using MiniGameSystem::GameData::ItemStatus;
using MiniGameSystem::Utilities::EnumValue;
using HeadSlotTypes = CustomizableCharacterData::HeadSlotTypes;
using engine::SettingsStore;

// The character's record keeps two numbers in the settings store, a reward level index and the
// item worn in the head slot, and the tests seed or inspect those keys around calls to it. The
// search for the next item is tested apart from the store, as a function of a start index, an
// order and a predicate. The last tests go through GameDataManager, whose start loads the record,
// so keys must be seeded before StartManager.
class CharacterRecord : public gametest::GameDataFixture {};

// The partial load leaves the reward index at its initial 0 although the store holds 3; the full
// load then picks it up.
TEST_F(CharacterRecord, LoadsBothKeysOrOnlyTheHeadSlot) {
  SettingsStore::SetInt("__REWARDLEVELINDEXKEY__", 3);
  SettingsStore::SetInt("__HEADSLOTTYPEKEY__", 2);
  CustomizableCharacterData data;
  data.LoadFromStoragePartial();
  EXPECT_EQ(data.RewardLevelIndex(), 0);
  EXPECT_EQ(data.HeadSlotType(), HeadSlotTypes::SecondItem);
  data.LoadFromStorage();
  EXPECT_EQ(data.RewardLevelIndex(), 3);
}

// An EnumValue carries its enum type along with its number, and the slot accepts only
// HeadSlotTypes. The callback runs on success alone, after which the item's number, 3 for
// ThirdItem, is in the store.
TEST_F(CharacterRecord, HeadItemsFitTheSlotOtherItemsDoNot) {
  ExpectErrors();
  CustomizableCharacterData data;
  int successes = 0;
  data.SetSlot(EnumValue::Of(HeadSlotTypes::ThirdItem), [&] { ++successes; });
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(Stored("__HEADSLOTTYPEKEY__"), 3);

  // A foreign enum and an absent item are refused alike: no callback, one logged error each, and
  // the slot keeps its item.
  data.SetSlot(EnumValue::Of(ItemStatus::Lock), [&] { ++successes; });
  data.SetSlot(std::nullopt, [&] { ++successes; });
  EXPECT_EQ(successes, 1);
  EXPECT_EQ(data.HeadSlotType(), HeadSlotTypes::ThirdItem);
  EXPECT_EQ(log.Count("NotSuitableItem"), 2u);
}

// A fresh record wears DefaultItem. For a type that is no slot the answer is false plus an error,
// so false alone does not prove that the items are equal.
TEST_F(CharacterRecord, SlotComparisonKnowsOnlyTheHeadSlot) {
  ExpectErrors();
  CustomizableCharacterData data;
  EXPECT_FALSE(data.IsSlotNotEqual(typeid(HeadSlotTypes), EnumValue::Of(HeadSlotTypes::DefaultItem)));
  EXPECT_TRUE(data.IsSlotNotEqual(typeid(HeadSlotTypes), EnumValue::Of(HeadSlotTypes::FirstItem)));
  EXPECT_FALSE(data.IsSlotNotEqual(typeid(ItemStatus), EnumValue::Of(ItemStatus::Lock)));
  EXPECT_TRUE(log.ContainsError("Slot Type is not found : [MiniGameSystem::GameData::ItemStatus]"));
}

// An expected value of -1 means that no item can be offered.
struct NextItemCase {
  const char* label;
  int rewardLevelIndex;
  std::set<int> inSlot;  // indexes of the order [a, b, c] already worn
  int expected;
};
void PrintTo(const NextItemCase& c, std::ostream* out) { *out << c.label; }

// The search needs no stored data, so this suite does without the store fixture.
class NextAvailableItem : public ::testing::TestWithParam<NextItemCase> {};

// The search runs from the stored index to the end of the order, then from the start up to that
// index.
TEST_P(NextAvailableItem, SearchesFromTheStoredIndexThenFromTheStart) {
  const auto& c = GetParam();
  const std::vector<EnumValue> order = {EnumValue::Of(HeadSlotTypes::FirstItem), EnumValue::Of(HeadSlotTypes::SecondItem),
                                        EnumValue::Of(HeadSlotTypes::ThirdItem)};
  // The items are numbered from 1 and the order from 0, so FirstItem maps to index 0; an item is
  // available when its index is not in inSlot.
  const int found = MiniGameSystem::GameData::GameDataManager::FindNextAvailableItemIndex(
      c.rewardLevelIndex, order, [&](const EnumValue& item) { return !c.inSlot.contains(item.Value() - 1); });
  EXPECT_EQ(found, c.expected);
}

// With index 2 and items 0 and 2 worn, the search rejects 2, wraps, rejects 0 and returns 1. Index
// 5 leaves nothing for the first pass, so the second starts at 0. A negative index gives -1 even
// when every item is free.
INSTANTIATE_TEST_SUITE_P(Orders, NextAvailableItem,
                         ::testing::Values(NextItemCase{"LastWornWrapsToFirst", 2, {2}, 0},
                                           NextItemCase{"AllWorn", 2, {0, 1, 2}, -1},
                                           NextItemCase{"FromTheStoredIndex", 1, {}, 1},
                                           NextItemCase{"SkipsWornAfterTheIndex", 0, {0, 1}, 2},
                                           NextItemCase{"WrapsUpToTheIndex", 2, {0, 2}, 1},
                                           NextItemCase{"IndexPastTheEnd", 5, {}, 0},
                                           NextItemCase{"NegativeIndexFindsNothing", -1, {}, -1}),
                         [](const auto& info) { return std::string(info.param.label); });

// With no item to offer, declining leaves the reward level at 0, and claiming logs an error,
// raises no slot update and keeps the default item.
TEST_F(CharacterRecord, EmptyUnlockOrderOffersNothing) {
  ExpectErrors();
  auto* manager = StartManager();
  EXPECT_EQ(GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex(), -1);
  manager->CustomizableCharacterDontClaimNextObject();
  EXPECT_EQ(GameDataManager::RewardLevel(), 0);
  EXPECT_EQ(Stored("__REWARDLEVELINDEXKEY__"), 0);

  int updates = 0;
  GameDataManager::CharacterSlotsUpdated.Subscribe([&] { ++updates; });
  manager->CustomizableCharacterClaimNextObject();
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(log.ContainsError("NotSuitableItem"));
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::DefaultItem);
}

// The stored 1 is FirstItem, so comparing the slot with SecondItem reports a difference.
TEST_F(CharacterRecord, SaveDataLoadsTheCharacterRecord) {
  SettingsStore::SetInt("__REWARDLEVELINDEXKEY__", 2);
  SettingsStore::SetInt("__HEADSLOTTYPEKEY__", 1);
  StartManager();
  EXPECT_EQ(GameDataManager::RewardLevel(), 2);
  EXPECT_EQ(GameDataManager::HeadSlotType(), HeadSlotTypes::FirstItem);
  EXPECT_TRUE(GameDataManager::IsCustomizableCharacterSlotNotEqual(typeid(HeadSlotTypes),
                                                                   EnumValue::Of(HeadSlotTypes::SecondItem)));
}

}  // namespace
