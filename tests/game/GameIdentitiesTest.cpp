// Mini-game kinds, level identifiers and the game codes that link them.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/LevelIDs.h"
#include "game/framework/gamedata/MiniGameTypes.h"

namespace {

using namespace MiniGameSystem::GameData;

// The identifiers as the variant table defines them: per game code, in column order, the
// number of variant letters from a on.
std::vector<std::string> IdentifiersFromVariantTable() {
  // The order of the rows matters, because the tests compare this list with the enum index by
  // index. A fills indices 0 to 25, B takes 26 and 27, and C starts at 28. A row moved or a count
  // changed shifts the expected index of each later identifier.
  const std::vector<std::pair<std::string, int>> variants = {
      {"A", 26},  {"B", 2},   {"C", 26},  {"D", 26},  {"E", 26},  {"F", 26},  {"G", 26},  {"H", 26},  {"I", 26},
      {"J", 2},   {"K", 1},   {"L", 1},   {"M", 3},   {"N", 1},   {"O", 3},   {"P", 2},   {"Q", 2},   {"R", 20},
      {"S", 3},   {"T", 1},   {"U", 2},   {"V", 3},   {"W", 1},   {"X", 2},   {"Y", 3},   {"Z", 1},   {"AA", 1},
      {"AB", 1},  {"AC", 3},  {"AD", 3},  {"AE", 1},  {"AF", 3},  {"AG", 1},  {"AH", 1},  {"AI", 1},  {"AJ", 3},
      {"AK", 2},  {"AL", 2},  {"AM", 2},  {"AN", 1},  {"AO", 2},  {"AP", 1},  {"AQ", 2},  {"AR", 26}};
  std::vector<std::string> names;
  // Variants count up from the letter a, so {"B", 2} yields "Ba" and "Bb". The cast turns the sum,
  // which is an int, back into a character that can be appended to the code.
  for (const auto& [code, count] : variants)
    for (int v = 0; v < count; ++v) names.push_back(code + static_cast<char>('a' + v));
  return names;
}

// The row counts add up to 317, so the last identifier sits at index 316. Inserting a level in the
// middle of the enum would change the number behind each one after it, which this test reports at
// the first shifted index.
TEST(LevelIdentifiers, All317InTheirOrder) {
  const auto expected = IdentifiersFromVariantTable();
  // Both sizes are asserted before the loop, since the loop indexes the expected list up to
  // LevelIDsCount and would read past its end if the list were shorter.
  ASSERT_EQ(expected.size(), 317u);
  ASSERT_EQ(LevelIDsCount, 317);
  for (int i = 0; i < LevelIDsCount; ++i) {
    const auto id = static_cast<LevelIDs>(i);
    EXPECT_EQ(ToString(id), expected[static_cast<std::size_t>(i)]) << i;
    EXPECT_EQ(ParseLevelIDs(expected[static_cast<std::size_t>(i)]), id);
  }
  EXPECT_EQ(static_cast<int>(LevelIDs::ARz), 316);
  // 317 is one past the last identifier; a value outside the enum answers with an empty name.
  EXPECT_EQ(ToString(static_cast<LevelIDs>(317)), "");
}

// "0" and "316" are numbers of real identifiers, yet digits are refused. "Zz" fails because Z has
// the single variant a, and "ARzz" because one letter too many follows the code.
TEST(LevelIdentifiers, NamesParseByExactNameOnly) {
  for (const char* name : {"", "aa", "AA", "Aa ", " Aa", "0", "316", "ARzz", "Zz"})
    EXPECT_FALSE(ParseLevelIDs(name).has_value()) << '"' << name << '"';
}

TEST(LevelIdentifiers, GameCodeDropsTheVariantLetter) {
  EXPECT_EQ(GameCode(LevelIDs::AQb), "AQ");
  EXPECT_EQ(GameCode(LevelIDs::Aa), "A");
  EXPECT_EQ(GameCode(LevelIDs::ARz), "AR");
  // Each identifier ends in exactly one variant letter, so cutting the last character gives the
  // expected code independently of how GameCode finds it.
  for (int i = 0; i < LevelIDsCount; ++i) {
    const std::string name(ToString(static_cast<LevelIDs>(i)));
    EXPECT_EQ(GameCode(static_cast<LevelIDs>(i)), name.substr(0, name.size() - 1));
  }
  // Trailing characters other than capitals are dropped after the last one.
  EXPECT_EQ(GameCodeOfLevelName("AB1x"), "AB");
  // Without a capital letter there is nothing to keep, so the result is empty rather than the
  // unchanged name.
  EXPECT_EQ(GameCodeOfLevelName("x"), "");
  EXPECT_EQ(GameCodeOfLevelName(""), "");
}

TEST(MiniGameKinds, FortyThreeNamesWithCodesAToAQ) {
  EXPECT_EQ(MiniGameTypesCount, 43);
  const std::vector<std::pair<MiniGameTypes, const char*>> samples = {
      {MiniGameTypes::FakeDetector, "FakeDetector"}, {MiniGameTypes::MeltingGoods, "MeltingGoods"},
      {MiniGameTypes::SerialNumber, "SerialNumber"}, {MiniGameTypes::FakeKatana, "FakeKatana"},
      {MiniGameTypes::RoombaRope, "RoombaRope"}};
  for (const auto& [type, name] : samples) {
    EXPECT_EQ(ToString(type), name);
    EXPECT_EQ(ParseMiniGameTypes(name), type);
  }
  // A kind's number is also the column index of its code: 0 is A and 42 is AQ. The round trip
  // through name and code covers each kind, so a duplicate name or a gap would show here.
  for (int i = 0; i < MiniGameTypesCount; ++i) {
    const auto type = static_cast<MiniGameTypes>(i);
    EXPECT_EQ(ParseMiniGameTypes(ToString(type)), type);
    EXPECT_EQ(MiniGameTypeOfGameCode(GameCode(type)), type);
  }
  EXPECT_EQ(GameCode(MiniGameTypes::FakeDetector), "A");
  EXPECT_EQ(GameCode(MiniGameTypes::ProductLine), "Z");
  EXPECT_EQ(GameCode(MiniGameTypes::FakeCreditCard), "AA");
  EXPECT_EQ(GameCode(MiniGameTypes::RoombaRope), "AQ");
  // AR is column 43, one past the last kind, although the levels ARa to ARz exist. Code that goes
  // from a level to its mini-game must therefore expect no result.
  EXPECT_FALSE(MiniGameTypeOfGameCode("AR").has_value());
  for (const char* name : {"fakedetector", "FakeDetector ", "0", "42", ""})
    EXPECT_FALSE(ParseMiniGameTypes(name).has_value()) << '"' << name << '"';
}

// Letters count as in spreadsheet columns, with A as 1 and no zero digit, then one is taken off.
// AQ is 1 * 26 + 17 - 1 = 42, and ZZ is 26 * 26 + 26 - 1 = 701, so 702 needs a third letter.
TEST(MiniGameKinds, ColumnLettersBothWays) {
  const std::vector<std::pair<int, const char*>> table = {
      {0, "A"}, {25, "Z"}, {26, "AA"}, {42, "AQ"}, {43, "AR"}, {701, "ZZ"}, {702, "AAA"}};
  for (const auto& [value, letters] : table) {
    EXPECT_EQ(ColumnLetters(value), letters);
    EXPECT_EQ(ColumnIndex(letters), value);
  }
  for (int value = 0; value < 2000; ++value) EXPECT_EQ(ColumnIndex(ColumnLetters(value)), value);
  EXPECT_EQ(ColumnLetters(-1), "");
  // Eight Z's stand for a number above 200 billion, which a 32-bit int can't hold, so the result
  // is nothing rather than a wrapped value.
  for (const char* bad : {"", "a", "A1", "ZZZZZZZZ"}) EXPECT_FALSE(ColumnIndex(bad).has_value()) << bad;
}

TEST(MiniGameKinds, BuiltInLevelsNameTheirMiniGames) {
  const std::vector<std::pair<const char*, MiniGameTypes>> table = {
      {"Ha", MiniGameTypes::FakeMoney},      {"Wa", MiniGameTypes::Fakeantics},
      {"AIa", MiniGameTypes::AcidNecklace},  {"ACa", MiniGameTypes::ElectronicsChecker},
      {"La", MiniGameTypes::FakeID},         {"Db", MiniGameTypes::TapeMeasure},
      {"Ib", MiniGameTypes::FootprintDetector}, {"Ja", MiniGameTypes::FakeJewel}};
  for (const auto& [name, type] : table)
    EXPECT_EQ(MiniGameTypeOfGameCode(GameCodeOfLevelName(name)), type) << name;
  // A level added to the built-in order needs a code from A to AQ; one with the code AR would fail
  // here.
  for (const auto& name : MiniGameSystem::Config::GameConfig::LocalLevelOrder())
    EXPECT_TRUE(MiniGameTypeOfGameCode(GameCodeOfLevelName(name)).has_value()) << name;
}

}  // namespace
