// Remote values copied into GameConfig when the SDK reports them active: lists, per-game
// options, switches and the two rate-us counts.
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/framework/config/GameConfig.h"
#include "game/framework/config/RCClientSetup.h"
#include "platform/engine/Bootstrap.h"
#include "tests/game/FakeSdk.h"
#include "tests/support/EngineFixture.h"

namespace {

using MiniGameSystem::Config::GameConfig;
using MiniGameSystem::Config::RCClientSetup;
using MiniGameSystem::GameData::LevelIDs;
using MiniGameSystem::GameData::MiniGameTypes;

// FakeSdk compares event names by exact equality, so a different spelling here would call no
// listener and the tests would read built-in values.
const char* const FetchingCompleted = "RConf_FetchingCompleted";

// Ties a fake SDK to the engine fixture, so a test sets values in sdk, raises the event and reads
// the outcome from GameConfig.
class RemoteValues : public testsupport::EngineFixture {
 protected:
  // The constructor binds the hooks and the destructor unbinds them. As a member it is built after
  // the engine fixture's base part and destroyed before it, so each test gets its own bindings
  // with no values left over.
  gametest::FakeSdk sdk;
};

// --- remote lists ---------------------------------------------------------------------------

struct CsvCase {
  // Used as the test's name suffix, hence unique and without spaces or punctuation.
  const char* label;
  std::string text;
  std::vector<std::string> items;
};
// Makes GoogleTest name a failing case by its label.
void PrintTo(const CsvCase& c, std::ostream* out) { *out << c.label; }


// Splitting a text touches neither the engine nor the SDK, so a plain parameterised test is
// enough.
class RemoteListFormat : public ::testing::TestWithParam<CsvCase> {};

// The expected items follow from removing the quotes at both ends and then cutting at each quote,
// comma, quote. "A","","B" keeps its middle item as an empty string, so positions in the list are
// not shifted.
TEST_P(RemoteListFormat, SplitsOnQuoteCommaQuote) {
  EXPECT_EQ(GameConfig::CSVToStringArray(GetParam().text), GetParam().items);
}

// A comma alone doesn't separate, so A,B stays one item. With a space after the comma the
// separator isn't found, and the single item keeps its inner quotes. An empty text still yields
// one empty item, so a caller that wants "no list" has to test for the empty text itself.
INSTANTIATE_TEST_SUITE_P(
    Texts, RemoteListFormat,
    ::testing::Values(CsvCase{"QuotedItems", R"("A","B","AC")", {"A", "B", "AC"}},
                      CsvCase{"NoQuotesIsOneItem", "A,B", {"A,B"}},
                      CsvCase{"EmptyTextIsOneEmptyItem", "", {""}},
                      CsvCase{"EmptyItemsStay", R"("A","","B")", {"A", "", "B"}},
                      CsvCase{"EveryEndQuoteRemoved", R"("""A""")", {"A"}},
                      CsvCase{"OnlyQuotes", R"("""")", {""}},
                      CsvCase{"SpaceAfterCommaIsNoSeparator", R"("A", "B")", {R"(A", "B)"}}),
    [](const auto& info) { return std::string(info.param.label); });

// --- per-game options -----------------------------------------------------------------------

struct MiniGameConfigCase {
  // Doubles as the test's name suffix, so it has to be unique.
  const char* label;
  std::string text;
  // Kinds left out of this map are expected to have no options at all, which differs from having
  // an empty set of them.
  std::map<MiniGameTypes, std::map<std::string, std::string>> stored;
  // The complete messages in the order they are logged; an empty list means that the text must log
  // nothing.
  std::vector<std::string> errors;
};
// Shows the label in failure output in place of the nested maps.
void PrintTo(const MiniGameConfigCase& c, std::ostream* out) { *out << c.label; }


class MiniGameConfigs : public testsupport::EngineFixture,
                        public ::testing::WithParamInterface<MiniGameConfigCase> {};

// Applies one text and then compares both results: the options kept for each kind and the errors
// logged. A bad item may cost its own remainder, but neither earlier pairs nor later items.
TEST_P(MiniGameConfigs, StoresPairsAndLogsBadItems) {
  const auto& c = GetParam();
  ExpectErrors();
  RCClientSetup::ApplyMiniGameConfigs(c.text);

  // Walks through all kinds, not just those named in the text, so options stored under the wrong
  // kind are noticed too.
  for (int i = 0; i < MiniGameSystem::GameData::MiniGameTypesCount; ++i) {
    const auto type = static_cast<MiniGameTypes>(i);
    const auto options = GameConfig::GetMiniGameConfig(type);
    auto it = c.stored.find(type);
    if (it == c.stored.end()) {
      EXPECT_FALSE(options.has_value()) << MiniGameSystem::GameData::ToString(type);
      continue;
    }
    // Stops here when nothing was stored, because the next step dereferences the optional.
    ASSERT_TRUE(options.has_value()) << MiniGameSystem::GameData::ToString(type);
    // Copied into an ordered map so that the comparison doesn't depend on the container GameConfig
    // returns.
    const std::map<std::string, std::string> actual(options->begin(), options->end());
    EXPECT_EQ(actual, it->second);
  }
  std::vector<std::string> errors;
  for (const auto& e : log.Errors()) errors.push_back(e.message);
  EXPECT_EQ(errors, c.errors);
}

// An item reads as a game name, a bar, then key_value pairs divided by colons. In
// FakeDetector|a_1:b the pair a_1 is stored before b fails for want of an underscore, so a stays
// and the error quotes the whole item. x_y_z stores y under x and drops z, while c_ has its
// underscore and stores an empty value. For a repeated game, new pairs are merged over the old
// ones key by key.
INSTANTIATE_TEST_SUITE_P(
    Texts, MiniGameConfigs,
    ::testing::Values(
        MiniGameConfigCase{"PairWithoutValueKeepsEarlierPairs",
                           "FakeDetector|a_1:b",
                           {{MiniGameTypes::FakeDetector, {{"a", "1"}}}},
                           {R"(Remote Config Parse Error in "FakeDetector|a_1:b")"}},
        MiniGameConfigCase{"SeveralGames",
                           R"("FakeDetector|a_1:b_2","CakeOrReal|speed_3")",
                           {{MiniGameTypes::FakeDetector, {{"a", "1"}, {"b", "2"}}},
                            {MiniGameTypes::CakeOrReal, {{"speed", "3"}}}},
                           {}},
        MiniGameConfigCase{"UnknownGameSkippedNextItemParsed",
                           R"("Nope|a_1","QRCode|x_y_z")",
                           {{MiniGameTypes::QRCode, {{"x", "y"}}}},
                           {R"(Remote Config Parse Error in "Nope|a_1")"}},
        MiniGameConfigCase{"GameNameMustMatchExactly",
                           R"("fakedetector|a_1","FakeDetector |a_1","0|a_1")",
                           {},
                           {R"(Remote Config Parse Error in "fakedetector|a_1")",
                            R"(Remote Config Parse Error in "FakeDetector |a_1")",
                            R"(Remote Config Parse Error in "0|a_1")"}},
        MiniGameConfigCase{"NoPartAfterBar", "FakeDetector", {}, {R"(Remote Config Parse Error in "FakeDetector")"}},
        MiniGameConfigCase{"EmptyPairs", "FakeDetector|", {}, {R"(Remote Config Parse Error in "FakeDetector|")"}},
        MiniGameConfigCase{"FurtherPartsIgnored", "FakeDetector|a_1|b_2", {{MiniGameTypes::FakeDetector, {{"a", "1"}}}},
                           {}},
        MiniGameConfigCase{"LaterValueReplaces", R"("FakeDetector|a_1","FakeDetector|a_2:c_")",
                           {{MiniGameTypes::FakeDetector, {{"a", "2"}, {"c", ""}}}}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// --- applying the remote values -------------------------------------------------------------

TEST_F(RemoteValues, RateUsCountsTakeOnlyZeroOrMore) {
  // The event hasn't been raised yet, so this call only subscribes and both counts still read
  // 9999.
  RCClientSetup::OnInit();
  EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 9999);
  EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 9999);

  // The two counts are judged separately: -5 is refused and leaves 9999, while 0 is a valid value
  // and is taken in the same raise.
  sdk.ints = {{"RateUsShowInEachXCall", -5}, {"ShowRateUsAfterLevel", 0}};
  sdk.Raise(FetchingCompleted);
  EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 9999);
  EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 0);

  sdk.ints = {{"RateUsShowInEachXCall", 7}, {"ShowRateUsAfterLevel", 3}};
  sdk.Raise(FetchingCompleted);
  EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 7);
  EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 3);

  // A negative value at a later raise, and an absent one, keep the current values.
  sdk.ints = {{"RateUsShowInEachXCall", -1}};
  // Assigning the map dropped ShowRateUsAfterLevel. Because 0 is valid, a missing key must not be
  // read as 0, or the 3 from the previous raise would be lost.
  sdk.Raise(FetchingCompleted);
  EXPECT_EQ(GameConfig::RateUsShowInEachXCall(), 7);
  EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 3);
}

TEST_F(RemoteValues, AbsentSwitchesKeepTheirValues) {
  RCClientSetup::OnInit();
  // Nothing is set, so the fake answers each key with the default it is handed. A fixed false as
  // that default would switch the connection popup off, the one switch here that starts as true.
  sdk.Raise(FetchingCompleted);
  EXPECT_FALSE(GameConfig::UseSkipFailScreen());
  EXPECT_TRUE(GameConfig::IsNoConnectionPopupActive());
  EXPECT_FALSE(GameConfig::IsDescriptionsActive());
  EXPECT_FALSE(GameConfig::UseDelayForFail());
  EXPECT_FALSE(GameConfig::NegativeScoreEnabled());

  // Each value is the opposite of its starting value, so a key that isn't wired up leaves its
  // switch unchanged and fails below. Note that the key ShowFailScreen feeds UseSkipFailScreen,
  // with the value passed on as it is.
  sdk.bools = {{"ShowFailScreen", true},        {"IsNoConnectionPopupActive", false},
               {"GameDescriptions", true},      {"UseDelayForFailScreen", true},
               {"NegativeScoreEnabled", true}};
  sdk.Raise(FetchingCompleted);
  // A later fetch without values must not undo an earlier one; the switches keep what the first
  // raise gave them instead of returning to the built-in values.
  sdk.ClearRemote();
  sdk.Raise(FetchingCompleted);
  EXPECT_TRUE(GameConfig::UseSkipFailScreen());
  EXPECT_FALSE(GameConfig::IsNoConnectionPopupActive());
  EXPECT_TRUE(GameConfig::IsDescriptionsActive());
  EXPECT_TRUE(GameConfig::UseDelayForFail());
  EXPECT_TRUE(GameConfig::NegativeScoreEnabled());
}

// The subscription stays active after the first event, and the second raise replaces lists instead
// of adding to them: A is gone from the key games once "B","AC" arrives.
TEST_F(RemoteValues, EveryRaiseAppliesAgain) {
  RCClientSetup::OnInit();
  sdk.strings = {{"KeyUsingGames", "A"}, {"LevelOrder", R"("1Aa","Ha2")"}, {"TutorialHandGames", R"("B","C")"}};
  sdk.Raise(FetchingCompleted);
  EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), std::vector<std::string>{"A"});
  EXPECT_EQ(GameConfig::LevelOrder(), (std::vector<LevelIDs>{LevelIDs::Aa, LevelIDs::Ha}));

  sdk.strings = {{"KeyUsingGames", R"("B","AC")"}, {"LevelOrder", "Wa"}, {"TutorialHandGames", ""}};
  sdk.Raise(FetchingCompleted);
  EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), (std::vector<std::string>{"B", "AC"}));
  EXPECT_TRUE(GameConfig::CanGameShowCollectableKeys("AC"));
  EXPECT_FALSE(GameConfig::CanGameShowCollectableKeys("A"));
  EXPECT_EQ(GameConfig::LevelOrder(), std::vector<LevelIDs>{LevelIDs::Wa});
  // The previous order had two entries with a front number of 1. A single -1 shows that the number
  // lists are replaced together with the levels.
  EXPECT_EQ(GameConfig::FrontMicroGameOrder(), std::vector<int>{-1});
  // An empty list text leaves the list as it was.
  EXPECT_EQ(GameConfig::GamesHavingTutorialHand(), (std::vector<std::string>{"B", "C"}));
}

// The lists get different codes, so a key that filled a neighbouring list would be caught: W
// belongs to the secondary bubble list and must be missing from the primary one.
TEST_F(RemoteValues, EachListKeyFillsItsList) {
  RCClientSetup::OnInit();
  sdk.strings = {{"PrimaryMoneyBubbleGames", R"("A","H")"},
                 {"SecondaryMoneyBubbleGames", "W"},
                 {"KeyUsingGames", "C"},
                 {"TutorialHandGames", "B"},
                 {"GamesHavingToolset", R"("AQ","AC")"},
                 {"MGConfigs", "FakeMoney|speed_2"}};
  sdk.Raise(FetchingCompleted);
  EXPECT_TRUE(GameConfig::CanGameShowPrimaryMoneyBubble("H"));
  EXPECT_FALSE(GameConfig::CanGameShowPrimaryMoneyBubble("W"));
  EXPECT_TRUE(GameConfig::CanGameShowSecondaryMoneyBubble("W"));
  EXPECT_TRUE(GameConfig::CanGameShowCollectableKeys("C"));
  EXPECT_TRUE(GameConfig::CanGameTutorialHand("B"));
  EXPECT_TRUE(GameConfig::CanGameShowToolset("AC"));
  // Codes are compared whole. A is the first letter of both AQ and AC, yet it isn't in the list.
  EXPECT_FALSE(GameConfig::CanGameShowToolset("A"));
  // Guards the next line, which dereferences the optional.
  ASSERT_TRUE(GameConfig::GetMiniGameConfig(MiniGameTypes::FakeMoney).has_value());
  EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::FakeMoney)->at("speed"), "2");
}

TEST_F(RemoteValues, MalformedLevelOrderFallsBackToBuiltInAfterBothParses) {
  ExpectErrors();
  RCClientSetup::OnInit();
  // The bad name is in the middle, so a parser that stored items as it went would leave Aa behind
  // and block the fallback that follows.
  sdk.strings = {{"LevelOrder", R"("Aa","Nope","Ha")"}};
  sdk.Raise(FetchingCompleted);
  // The start-up parses the remote text once more, then falls back to the built-in order.
  GameConfig::LevelOrderParser(MiniGameSystem::SdkHooks::RC_GetString("LevelOrder"));
  // Both parses were rejected and no order is in place, which is the condition for the built-in
  // list to be installed.
  GameConfig::LevelOrderParse();

  // One error comes from the raise and one from the explicit parse; the fallback itself adds none.
  EXPECT_EQ(log.Count("Remote LevelIDs are mismatched! Please Try Updating The Application"), 2u);
  EXPECT_EQ(GameConfig::LevelOrder().size(), 32u);
  EXPECT_EQ(GameConfig::LevelOrder().front(), LevelIDs::Aa);
}

// Callers may change what they get back without altering the shared configuration. The test
// appends, overwrites and clears on the returned lists, then reads the originals again.
TEST_F(RemoteValues, ReturnedListsAreCopies) {
  GameConfig::SetLevelOrder({LevelIDs::Aa});
  GameConfig::SetKeyUsingGames({"A"});
  GameConfig::SetFrontMicroGameOrder({1});
  auto order = GameConfig::LevelOrder();
  auto keys = GameConfig::GamesHavingKeyBubble();
  auto front = GameConfig::FrontMicroGameOrder();
  order.push_back(LevelIDs::Ba);
  keys[0] = "B";
  front.clear();
  EXPECT_EQ(GameConfig::LevelOrder(), std::vector<LevelIDs>{LevelIDs::Aa});
  EXPECT_EQ(GameConfig::GamesHavingKeyBubble(), std::vector<std::string>{"A"});
  EXPECT_EQ(GameConfig::FrontMicroGameOrder(), std::vector<int>{1});

  GameConfig::SetMiniGameConfig(MiniGameTypes::QRCode, "k", "v");
  auto options = GameConfig::GetMiniGameConfig(MiniGameTypes::QRCode);
  // The optional holds its own map, so replacing k here must not reach the stored options.
  options->insert_or_assign("k", "changed");
  EXPECT_EQ(GameConfig::GetMiniGameConfig(MiniGameTypes::QRCode)->at("k"), "v");
}

// The other listener subscribes first, but at position 1000, which the fake appends at the end.
// OnInit then asks for position 0 and is inserted in front of it. Listeners run in list order, so
// the other one already reads 4; if the order were reversed it would still see 9999.
TEST_F(RemoteValues, ListensAtTheFirstPositionSoLaterListenersSeeRemoteValues) {
  int seenByStartUp = 0;
  MiniGameSystem::SdkHooks::SubscribePlain(
      FetchingCompleted, [&] { seenByStartUp = GameConfig::RateUsShowInEachXCall(); }, 1000);
  RCClientSetup::OnInit();
  ASSERT_EQ(sdk.subscriptions.size(), 2u);
  EXPECT_EQ(sdk.subscriptions[0].position, 0);

  sdk.ints = {{"RateUsShowInEachXCall", 4}};
  sdk.Raise(FetchingCompleted);
  EXPECT_EQ(seenByStartUp, 4);
}

TEST_F(RemoteValues, AppliesAtOnceWhenTheReportWasAlreadyRaised) {
  // Marks the event as raised without calling Raise, as if it had happened before OnInit ran.
  sdk.emitted = {FetchingCompleted};
  sdk.ints = {{"ShowRateUsAfterLevel", 12}};
  RCClientSetup::OnInit();
  EXPECT_EQ(GameConfig::ShowRateUsAfterLevel(), 12);
  // Having applied the values at once, OnInit doesn't subscribe, so in this case a further raise
  // would not apply new values.
  EXPECT_TRUE(sdk.subscriptions.empty());
}

TEST_F(RemoteValues, RegistersInTheStageBeforeTheFirstScene) {
  engine::Bootstrap bootstrap;
  RCClientSetup::Register(bootstrap);
  bootstrap.RunThrough(engine::StartupStage::BeforeSplashScreen);
  // Registering and running the earlier stages must not subscribe yet; this check separates a
  // subscription made too early from one made in BeforeSceneLoad.
  EXPECT_TRUE(sdk.subscriptions.empty());
  bootstrap.Run(engine::StartupStage::BeforeSceneLoad);
  ASSERT_EQ(sdk.subscriptions.size(), 1u);
  EXPECT_EQ(sdk.subscriptions[0].eventName, FetchingCompleted);
}

// No event is raised and OnInit is never called, so these are the values the game runs with when
// no remote configuration arrives.
TEST_F(RemoteValues, BuiltInValuesWithoutRemoteSource) {
  EXPECT_EQ(GameConfig::NormalChestMinScore(), 50);
  EXPECT_EQ(GameConfig::NormalChestMaxScore(), 500);
  EXPECT_EQ(GameConfig::MegaChestMinScore(), 750);
  EXPECT_EQ(GameConfig::MegaChestMaxScore(), 1500);
  EXPECT_EQ(GameConfig::ProgressionCycle(), 0);
  EXPECT_FALSE(GameConfig::UseSound());
  EXPECT_FALSE(GameConfig::UseCalendarEnd());
  EXPECT_EQ(GameConfig::GetMiniGameDescription("A"), "Detect The Fake Objects!");
  EXPECT_EQ(GameConfig::GetMiniGameDescription("AQ"), "Roomba Rope!");
  // An empty description has two causes: D belongs to a mini-game without a text, and AR belongs
  // to no mini-game at all. Callers can't tell them apart from the result.
  EXPECT_EQ(GameConfig::GetMiniGameDescription("D"), "");
  EXPECT_EQ(GameConfig::GetMiniGameDescription("AR"), "");
  // Level 0 and the negative level both answer with an empty optional, so a caller has to check
  // before using the item.
  EXPECT_FALSE(GameConfig::GetCustomizableCharacterRewardedItemAtLevel(0).has_value());
  EXPECT_FALSE(GameConfig::GetCustomizableCharacterRewardedItemAtLevel(-1).has_value());
  EXPECT_FALSE(GameConfig::GetMiniGameConfig(MiniGameTypes::FakeDetector).has_value());
}

}  // namespace
