// The player's stored attribute record and plain attribute values: lazy reads, write-through,
// the level-up rule, and increments that never write or alias the record.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "game/framework/gamedata/AttributeLevels.h"
#include "tests/game/GameDataFixture.h"

namespace {

using MiniGameSystem::GameData::AttributeLevels;
using engine::SettingsStore;

// These tests tell apart two kinds of AttributeLevels: one built with StoredRecord, which reads
// and writes the settings store, and plain values that live in memory only. Most tests seed keys
// in the store, act on a record, and then look at the store itself to see what was written.
// Counting which of the six keys exist reveals reads and writes that a value of 0 would hide. The
// parameterised suite at the end runs one addition rule on both kinds.
const char* const AllKeys[] = {"__BRAINLEVEL__",      "__MUSCLELEVELKEY__",      "__CHARISMALEVELKEY__",
                               "__BRAINPERCENTAGE__", "__MUSCLEPERCENTAGEKEY__", "__CHARISMAPERCENTAGEKEY__"};

// Counts keys by presence and not by value, so a key stored as 0 counts too.
int KeysPresent() {
  int n = 0;
  for (const char* key : AllKeys) n += SettingsStore::HasKey(key) ? 1 : 0;
  return n;
}

class AttributeRecord : public gametest::GameDataFixture {};

// Building the record touches nothing: only the seeded muscle key exists. Reading the absent brain
// level gives 0 and creates its key, which raises the count to 2, while reading the muscle level
// finds its key and adds none.
TEST_F(AttributeRecord, WritesNothingUntilReadAndReadingLoadsOnlyThatKey) {
  SettingsStore::SetInt("__MUSCLELEVELKEY__", 4);
  AttributeLevels record(AttributeLevels::StoredRecord);
  EXPECT_EQ(KeysPresent(), 1);
  EXPECT_EQ(record.BrainLevel(), 0);
  EXPECT_TRUE(SettingsStore::HasKey("__BRAINLEVEL__"));
  EXPECT_EQ(KeysPresent(), 2);
  EXPECT_EQ(record.MuscleLevel(), 4);
  EXPECT_EQ(KeysPresent(), 2);
}

// After the setter the record answers from memory, so a direct store write of 99 is seen only by a
// record built later.
TEST_F(AttributeRecord, SettersWriteAtOnceAndReadsAreCached) {
  AttributeLevels record(AttributeLevels::StoredRecord);
  record.SetCharismaPercentage(35);
  EXPECT_EQ(Stored("__CHARISMAPERCENTAGEKEY__"), 35);
  SettingsStore::SetInt("__CHARISMAPERCENTAGEKEY__", 99);  // written behind the record's back
  EXPECT_EQ(record.CharismaPercentage(), 35);
  AttributeLevels fresh(AttributeLevels::StoredRecord);
  EXPECT_EQ(fresh.CharismaPercentage(), 99);
}

// The constructor takes three levels, then three percentages, each in the order brain, muscle,
// charisma. Brain is set to level 8 with 40 percent; adding 70 makes 110, hence level 9 and 10
// percent, with no key created.
TEST_F(AttributeRecord, PlainValuesNeverTouchTheStore) {
  AttributeLevels increments(1, 2, 3, 40, 50, 60);
  increments.SetBrainLevel(8);
  increments.AddAttributesLevel(AttributeLevels(0, 0, 0, 70, 0, 0));
  AttributeLevels zeros;
  EXPECT_EQ(zeros.BrainPercentage(), 0);
  EXPECT_FALSE(increments.IsStoredRecord());
  EXPECT_EQ(increments.BrainLevel(), 9);
  EXPECT_EQ(increments.BrainPercentage(), 10);
  EXPECT_EQ(KeysPresent(), 0);
}

TEST_F(AttributeRecord, ZeroIncrementsLeaveTheRecordAsItWas) {
  SettingsStore::SetInt("__BRAINPERCENTAGE__", 40);
  SettingsStore::SetInt("__MUSCLELEVELKEY__", 2);
  AttributeLevels record(AttributeLevels::StoredRecord);
  record.AddAttributesLevel(AttributeLevels());  // a mini-game that reports no increase
  EXPECT_EQ(Stored("__BRAINPERCENTAGE__"), 40);
  EXPECT_EQ(Stored("__MUSCLELEVELKEY__"), 2);
  EXPECT_EQ(record.BrainLevel(), 0);
}

// Copying takes over the numbers but not the link to the store, so changes to the copy reach
// neither the record nor its keys.
TEST_F(AttributeRecord, ACopyOfTheRecordIsAPlainSnapshot) {
  SettingsStore::SetInt("__BRAINLEVEL__", 3);
  AttributeLevels record(AttributeLevels::StoredRecord);
  AttributeLevels copy(record);
  EXPECT_FALSE(copy.IsStoredRecord());
  EXPECT_EQ(copy.BrainLevel(), 3);
  copy.SetBrainLevel(50);
  copy.AddAttributesLevel(AttributeLevels(0, 0, 0, 100, 100, 100));
  EXPECT_EQ(Stored("__BRAINLEVEL__"), 3);
  EXPECT_EQ(record.BrainLevel(), 3);
  EXPECT_EQ(Stored("__BRAINPERCENTAGE__"), 0);

  // Assigning a value into the record stores each number.
  record = AttributeLevels(1, 2, 3, 4, 5, 6);
  // Assignment works the other way round from copying: the target stays the stored record and
  // writes the incoming numbers through.
  EXPECT_TRUE(record.IsStoredRecord());
  EXPECT_EQ(Stored("__CHARISMALEVELKEY__"), 3);
  EXPECT_EQ(Stored("__CHARISMAPERCENTAGEKEY__"), 6);
}

// Starting the manager creates no attribute key; the numbers are loaded when first read.
TEST_F(AttributeRecord, SaveDataLoadsAFreshViewOfTheRecord) {
  SettingsStore::SetInt("__CHARISMALEVELKEY__", 6);
  StartManager();
  EXPECT_EQ(KeysPresent(), 1);
  // The reference matters: a plain auto would make a copy, which is a detached snapshot, and the
  // addition below would never be stored.
  auto& record = GameDataManager::GameData()->AttributeLevels();
  EXPECT_TRUE(record.IsStoredRecord());
  EXPECT_EQ(record.CharismaLevel(), 6);
  record.AddAttributesLevel(AttributeLevels(0, 0, 0, 10, 10, 10));
  EXPECT_EQ(Stored("__MUSCLEPERCENTAGEKEY__"), 10);
}

// A starting level and percentage, the increment for each, and the outcome expected for both.
struct AddCase {
  const char* label;
  int level;
  int percentage;
  int incrementLevel;
  int incrementPercentage;
  int expectedLevel;
  int expectedPercentage;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of AddCase;
// failures then show the label and not raw bytes.
void PrintTo(const AddCase& c, std::ostream* out) { *out << c.label; }

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class AddAttributes : public gametest::GameDataFixture, public ::testing::WithParamInterface<AddCase> {};

// The percentages are summed; from 100 upwards the level rises by exactly one and the remainder
// modulo 100 is kept. The increment's own level is ignored.
TEST_P(AddAttributes, OneLevelAtMostPerAddition) {
  const auto& c = GetParam();
  SettingsStore::SetInt("__BRAINLEVEL__", c.level);
  SettingsStore::SetInt("__BRAINPERCENTAGE__", c.percentage);
  SettingsStore::SetInt("__MUSCLELEVELKEY__", c.level);
  SettingsStore::SetInt("__MUSCLEPERCENTAGEKEY__", c.percentage);
  AttributeLevels record(AttributeLevels::StoredRecord);
  // Brain and muscle get the same increment and must end alike, while charisma gets zeros and must
  // stay at 0.
  record.AddAttributesLevel(
      AttributeLevels(c.incrementLevel, c.incrementLevel, 0, c.incrementPercentage, c.incrementPercentage, 0));
  EXPECT_EQ(Stored("__BRAINLEVEL__"), c.expectedLevel);
  EXPECT_EQ(Stored("__BRAINPERCENTAGE__"), c.expectedPercentage);
  EXPECT_EQ(Stored("__MUSCLELEVELKEY__"), c.expectedLevel);
  EXPECT_EQ(Stored("__MUSCLEPERCENTAGEKEY__"), c.expectedPercentage);
  EXPECT_EQ(Stored("__CHARISMALEVELKEY__", 0), 0);
  EXPECT_EQ(Stored("__CHARISMAPERCENTAGEKEY__", 0), 0);

  // The same rule on a plain value.
  AttributeLevels value(c.level, 0, 0, c.percentage, 0, 0);
  value.AddAttributesLevel(AttributeLevels(c.incrementLevel, 0, 0, c.incrementPercentage, 0, 0));
  EXPECT_EQ(value.BrainLevel(), c.expectedLevel);
  EXPECT_EQ(value.BrainPercentage(), c.expectedPercentage);
}

// 90 + 10 is exactly 100 and already gives level 3 with 0 percent. 60 + 150 is 210, which still
// gives one level and leaves 10. The label doubles as the test's name, so it must be unique and
// free of spaces.
INSTANTIATE_TEST_SUITE_P(Sums, AddAttributes,
                         ::testing::Values(AddCase{"BelowHundred", 2, 30, 0, 20, 2, 50},
                                           AddCase{"ReachingHundred", 2, 90, 0, 10, 3, 0},
                                           AddCase{"PastHundred", 2, 60, 0, 50, 3, 10},
                                           AddCase{"FarPastHundredStillOneLevel", 2, 60, 0, 150, 3, 10},
                                           AddCase{"IncrementLevelsNotAdded", 2, 10, 5, 10, 2, 20}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
