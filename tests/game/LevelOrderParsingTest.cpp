// The remote level order: one item per level, front digits, a level name, end digits; any
// malformed item rejects the whole text and keeps the order in place.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/config/GameConfig.h"
#include "tests/support/EngineFixture.h"

namespace {

using MiniGameSystem::Config::GameConfig;
using MiniGameSystem::GameData::LevelIDs;

// One text and what the parser should make of it. The three lists run in parallel, one entry per
// level, with -1 where an item has no digits on that side. They are left empty for a rejected
// text, where the test compares with the previous order instead.
struct LevelOrderCase {
  // Also becomes the test's name suffix, so it must be unique and made of letters and digits.
  const char* label;
  std::string text;
  bool applied;
  std::vector<LevelIDs> levels;
  std::vector<int> front;
  std::vector<int> end;
};
// GoogleTest finds this overload by argument type and prints the label for a failing case instead
// of the raw bytes of the struct.
void PrintTo(const LevelOrderCase& c, std::ostream* out) { *out << c.label; }


class LevelOrderParsing : public testsupport::EngineFixture,
                          public ::testing::WithParamInterface<LevelOrderCase> {};

// A distinct order in place beforehand, so a rejected text shows that nothing changed.
const std::vector<LevelIDs> PreviousOrder = {LevelIDs::Ba, LevelIDs::Ca};
// None of these numbers is -1, so a list reset to "no digits" can't pass for one left alone.
const std::vector<int> PreviousFront = {4, 5};
const std::vector<int> PreviousEnd = {6, 7};

// Runs each text against an order that is already in place. The return value, the three lists and
// the log must agree: either all three lists are replaced and nothing is logged, or none changes
// and one error appears.
TEST_P(LevelOrderParsing, AppliesWholeOrKeepsThePreviousOrder) {
  const auto& c = GetParam();
  ExpectErrors();
  GameConfig::SetLevelOrder(PreviousOrder);
  GameConfig::SetFrontMicroGameOrder(PreviousFront);
  GameConfig::SetEndMicroGameOrder(PreviousEnd);

  EXPECT_EQ(GameConfig::LevelOrderParser(c.text), c.applied);

  if (c.applied) {
    EXPECT_EQ(GameConfig::LevelOrder(), c.levels);
    EXPECT_EQ(GameConfig::FrontMicroGameOrder(), c.front);
    EXPECT_EQ(GameConfig::EndMicroGameOrder(), c.end);
    EXPECT_TRUE(log.Errors().empty());
  } else {
    // All three lists are checked because a text can start with good items. In "Aa","Zz","Ha" the
    // first item is valid, but it must not reach the lists once the second has failed.
    EXPECT_EQ(GameConfig::LevelOrder(), PreviousOrder);
    EXPECT_EQ(GameConfig::FrontMicroGameOrder(), PreviousFront);
    EXPECT_EQ(GameConfig::EndMicroGameOrder(), PreviousEnd);
    // One error stands for the whole text, not one per bad item. The assertion stops the test
    // before the entry is read from an empty log.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(log.Errors()[0].type, engine::LogType::Error);
    EXPECT_EQ(log.Errors()[0].message, "Remote LevelIDs are mismatched! Please Try Updating The Application");
  }
}

// "1Aa","Ha2","Wa" gives front {1, -1, -1} and end {-1, 2, -1}. End digits stop at the first other
// character, so "Wa3 4" ends in 3. 2147483647 is the largest int and passes, while 2147483648
// rejects the text. Items are divided by quote, comma, quote; a space after the comma leaves one
// long item that names no level.
INSTANTIATE_TEST_SUITE_P(
    Items, LevelOrderParsing,
    ::testing::Values(
        LevelOrderCase{"FrontAndEndNumbers", R"("1Aa","Ha2","Wa")", true,
                       {LevelIDs::Aa, LevelIDs::Ha, LevelIDs::Wa}, {1, -1, -1}, {-1, 2, -1}},
        LevelOrderCase{"BothNumbersOnOneItem", "3Ha12", true, {LevelIDs::Ha}, {3}, {12}},
        LevelOrderCase{"ZerosAndLeadingZeros", R"("0Aa0","007ARz010")", true, {LevelIDs::Aa, LevelIDs::ARz},
                       {0, 7}, {0, 10}},
        LevelOrderCase{"LargestInt", "2147483647AQb2147483647", true, {LevelIDs::AQb}, {2147483647},
                       {2147483647}},
        LevelOrderCase{"TrailingCharactersIgnored", R"("Ha2xyz","Wa3 4")", true, {LevelIDs::Ha, LevelIDs::Wa},
                       {-1, -1}, {2, 3}},
        LevelOrderCase{"DigitsOnly", R"("Aa","12")", false, {}, {}, {}},
        LevelOrderCase{"EmptyItem", R"("Aa","","Ha")", false, {}, {}, {}},
        LevelOrderCase{"OnlyQuotes", R"("")", false, {}, {}, {}},
        LevelOrderCase{"UnknownName", R"("Aa","Zz","Ha")", false, {}, {}, {}},
        LevelOrderCase{"NameCaseMatters", "aa", false, {}, {}, {}},
        LevelOrderCase{"FrontDigitsOverflowInt", R"("Aa","2147483648Ha")", false, {}, {}, {}},
        LevelOrderCase{"EndDigitsOverflowInt", R"("Aa","Ha99999999999999999999")", false, {}, {}, {}},
        LevelOrderCase{"SpacesAroundItemsMakeOneBadItem", R"("Aa", "Ha")", false, {}, {}, {}},
        LevelOrderCase{"SpaceInsideName", R"("A a")", false, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

class LevelOrderFallback : public testsupport::EngineFixture {};

// An empty text counts as no remote order rather than a bad one. Two quote marks with nothing
// between them are different: they hold one empty item, which is rejected with an error.
TEST_F(LevelOrderFallback, EmptyTextChangesNothingAndLogsNothing) {
  GameConfig::SetLevelOrder(PreviousOrder);
  EXPECT_FALSE(GameConfig::LevelOrderParser(""));
  EXPECT_EQ(GameConfig::LevelOrder(), PreviousOrder);
}

// With no order applied before the call, LevelOrderParse installs the built-in one. Its names
// carry no digits, so both number lists hold 32 entries of -1 and stay as long as the level list.
TEST_F(LevelOrderFallback, BuiltInOrderOf32LevelsWithoutMicroGames) {
  GameConfig::LevelOrderParse();

  const std::vector<LevelIDs> expected = {
      LevelIDs::Aa,  LevelIDs::Ha,  LevelIDs::Wa,  LevelIDs::Qa,  LevelIDs::Ga,  LevelIDs::Na,  LevelIDs::Ca,
      LevelIDs::AIa, LevelIDs::AGa, LevelIDs::ACa, LevelIDs::AAa, LevelIDs::Ab,  LevelIDs::Sa,  LevelIDs::La,
      LevelIDs::Za,  LevelIDs::Va,  LevelIDs::ADa, LevelIDs::Ba,  LevelIDs::Db,  LevelIDs::Fa,  LevelIDs::Ua,
      LevelIDs::Ma,  LevelIDs::AHa, LevelIDs::Ra,  LevelIDs::Ya,  LevelIDs::AEa, LevelIDs::AFa, LevelIDs::ABa,
      LevelIDs::Ea,  LevelIDs::Pa,  LevelIDs::Ib,  LevelIDs::Ja};
  EXPECT_EQ(GameConfig::LevelOrder(), expected);
  EXPECT_EQ(GameConfig::FrontMicroGameOrder(), std::vector<int>(32, -1));
  EXPECT_EQ(GameConfig::EndMicroGameOrder(), std::vector<int>(32, -1));
  const std::string text = GameConfig::LocalLevelOrderParsedString();
  // The built-in order is also available as text in the remote format. The 16 characters end with
  // the opening quote of the fourth item, and the last 9 show that no comma trails.
  EXPECT_EQ(text.substr(0, 16), R"("Aa","Ha","Wa",")");
  EXPECT_EQ(text.substr(text.size() - 9), R"("Ib","Ja")");
}

// The fallback must not replace a remote order that came first. The empty text at the end shows
// that the built-in list was not even turned into text.
TEST_F(LevelOrderFallback, KeepsAnOrderAlreadyApplied) {
  ASSERT_TRUE(GameConfig::LevelOrderParser("3Ha12"));
  GameConfig::LevelOrderParse();
  EXPECT_EQ(GameConfig::LevelOrder(), std::vector<LevelIDs>{LevelIDs::Ha});
  EXPECT_EQ(GameConfig::LocalLevelOrderParsedString(), "");
}

}  // namespace
