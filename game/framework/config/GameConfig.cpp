/*
 * Keeps the game's settings in one State object that the static getters, queries and setters reach
 * through S(). Setters replace values unchecked, while the queries look up game codes and types
 * and answer with an empty result when there is no entry. A level order text goes through
 * CSVToStringArray and ParseLevelOrderItem into three lists of equal length, stored together by
 * LevelOrderParser. LevelOrderParse feeds the built-in levels through that same path, and only
 * while no order is stored, so it belongs after any attempt to apply another order.
 */
#include "game/framework/config/GameConfig.h"

#include <algorithm>
#include <charconv>

#include "game/framework/utilities/TextSplit.h"
#include "platform/engine/Log.h"

namespace MiniGameSystem::Config {

using GameData::LevelIDs;
using GameData::MiniGameTypes;

namespace {

// The separator of remote lists: quote, comma, quote.
constexpr std::string_view STRINGSEPERATOR = "\",\"";

// Builds the table in two passes: each game type's code first gets an empty text, then the codes
// listed below get theirs. A code without a text, such as D, therefore stays in the map as an
// empty entry.
std::map<std::string, std::string, std::less<>> BuiltInDescriptions() {
  std::map<std::string, std::string, std::less<>> descriptions;
  for (int i = 0; i < GameData::MiniGameTypesCount; ++i) descriptions[GameData::ColumnLetters(i)] = "";
  const std::pair<const char*, const char*> texts[] = {
      {"A", "Detect The Fake Objects!"},   {"B", "Find The Differences"},
      {"C", "Find The Originals!"},        {"E", "Cake Or Real?"},
      {"F", "Check The Fakeness"},         {"H", "Is It Fake?"},
      {"I", "Inspect The Footprint!"},     {"K", "Melt The Fake Points"},
      {"M", "Find Radioactive Stones!"},   {"O", "Passports please!"},
      {"Q", "Scrape The Signature"},       {"R", "Sell Them All!"},
      {"S", "Find The Real!"},             {"U", "Find Clues"},
      {"V", "Enter The Serial Number!"},   {"X", "Which Vase Is Real?"},
      {"Y", "Picture Or Real?"},           {"AB", "Find Clues"},
      {"AC", "Check The Electronics!"},    {"AD", "Real Atom or Fake?"},
      {"AF", "Investigate The Art Piece!"}, {"AH", "Magnetize Fake Ones"},
      {"AI", "Real Chain?"},               {"AJ", "DNA Puzzle!"},
      {"AL", "Test The Earpods!"},         {"AN", "Insert The Batteries"},
      {"AO", "Iron Tshirts!"},             {"AQ", "Roomba Rope!"},
  };
  // Assignment by key overwrites the empty entry of the first pass; a code not yet there would be
  // added.
  for (const auto& [code, text] : texts) descriptions[code] = text;
  return descriptions;
}

// Process-wide values, at their built-in defaults when first used.
struct State {
  std::string localLevelOrderParsedString;
  bool isNoConnectionPopupActive = true;
  std::map<std::string, std::string, std::less<>> levelDescriptions = BuiltInDescriptions();
  // These names carry no digits, so the parser gives each level -1 for both micro-games.
  std::vector<std::string> localLevelOrderArray = {
      "Aa", "Ha", "Wa", "Qa", "Ga",  "Na",  "Ca",  "AIa", "AGa", "ACa", "AAa", "Ab", "Sa", "La", "Za", "Va",
      "ADa", "Ba", "Db", "Fa", "Ua", "Ma", "AHa", "Ra",  "Ya",  "AEa", "AFa", "ABa", "Ea", "Pa", "Ib", "Ja",
  };
  // Empty means that no order has been applied yet; LevelOrderParse relies on this.
  std::vector<LevelIDs> levelOrder;
  std::map<MiniGameTypes, GameConfig::MiniGameOptions> miniGameConfigs;
  // Runs parallel to levelOrder, as does endMicroGameOrder: index i in all three belongs to the
  // same level.
  std::vector<int> frontMicroGameOrder;
  std::vector<int> endMicroGameOrder;
  // The feature lists start empty, so the matching CanGame queries answer false until a setter
  // fills them.
  std::vector<std::string> gamesHavingPrimaryMoneyBubble;
  std::vector<std::string> gamesHavingSecondaryMoneyBubble;
  std::vector<std::string> gamesHavingKeyBubble;
  std::vector<std::string> gamesHavingToolset;
  std::vector<std::string> gamesHavingTutorialHand;
  bool useSound = false;
  bool useSkipFailScreen = false;
  bool useDelayForFail = false;
  bool isDescriptionsActive = false;
  int rateUsShowInEachXCall = 9999;
  int showRateUsAfterLevel = 9999;
  int normalChestMinScore = 50;
  int normalChestMaxScore = 500;
  int megaChestMinScore = 750;
  int megaChestMaxScore = 1500;
  int progressionCycle = 0;
  bool useCalendarEnd = false;
  std::vector<Utilities::EnumValue> customizableCharacterRewardedItemUnlockOrder;  // a test setter only
  bool negativeScoreEnabled = false;
};

State& S() {
  // Built on the first call and shared by all later ones, so the defaults are in place whichever
  // getter or setter comes first.
  static State state;
  return state;
}

// Codes must match exactly, including case: "a" does not find "A".
bool Contains(const std::vector<std::string>& codes, std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// A plain range test does not depend on the locale and, unlike std::isdigit, is well defined for
// negative char values.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of decimal digits as an int; nothing when it overflows.
std::optional<int> DigitRunValue(std::string_view digits) {
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Both tests are needed: the error code catches overflow and an empty run, the end pointer
  // catches leftover characters. With a 32-bit int, "2147483648" gives nothing, while "007" gives
  // 7.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

// One parsed level; front and end are -1 when the item has no digits on that side, which keeps
// "none" apart from a written 0.
struct LevelOrderItem {
  LevelIDs id;
  int front;
  int end;
};

// Front digits, a LevelIDs name, end digits; what follows the end digits is ignored.
std::optional<LevelOrderItem> ParseLevelOrderItem(std::string_view item) {
  // Three scans share the item by index. For "12Aa3", frontEnd is 2, nameEnd 4 and endEnd 5, which
  // gives front 12, name "Aa" and end 3.
  std::size_t frontEnd = 0;
  while (frontEnd < item.size() && IsDigit(item[frontEnd])) ++frontEnd;
  int front = -1;
  if (frontEnd > 0) {
    auto value = DigitRunValue(item.substr(0, frontEnd));
    // An overflowing number rejects the whole item rather than passing for an absent one.
    if (!value) return std::nullopt;
    front = *value;
  }
  // The name is everything up to the next digit, spaces included, and goes to ParseLevelIDs
  // untrimmed.
  std::size_t nameEnd = frontEnd;
  while (nameEnd < item.size() && !IsDigit(item[nameEnd])) ++nameEnd;
  // An empty item or one of digits only has no name and fails here, so a single empty list entry
  // rejects a whole level order.
  if (nameEnd == frontEnd) return std::nullopt;
  auto id = GameData::ParseLevelIDs(item.substr(frontEnd, nameEnd - frontEnd));
  if (!id) return std::nullopt;
  // Scanning stops at the first non-digit, so "Aa3x" gives end 3 and the x is never looked at.
  std::size_t endEnd = nameEnd;
  while (endEnd < item.size() && IsDigit(item[endEnd])) ++endEnd;
  int end = -1;
  if (endEnd > nameEnd) {
    auto value = DigitRunValue(item.substr(nameEnd, endEnd - nameEnd));
    if (!value) return std::nullopt;
    end = *value;
  }
  return LevelOrderItem{*id, front, end};
}

}  // namespace

std::vector<LevelIDs> GameConfig::LevelOrder() { return S().levelOrder; }
std::vector<int> GameConfig::FrontMicroGameOrder() { return S().frontMicroGameOrder; }
std::vector<int> GameConfig::EndMicroGameOrder() { return S().endMicroGameOrder; }
std::vector<std::string> GameConfig::GamesHavingPrimaryMoneyBubble() { return S().gamesHavingPrimaryMoneyBubble; }
std::vector<std::string> GameConfig::GamesHavingSecondaryMoneyBubble() {
  return S().gamesHavingSecondaryMoneyBubble;
}
std::vector<std::string> GameConfig::GamesHavingKeyBubble() { return S().gamesHavingKeyBubble; }
std::vector<std::string> GameConfig::GamesHavingToolset() { return S().gamesHavingToolset; }
std::vector<std::string> GameConfig::GamesHavingTutorialHand() { return S().gamesHavingTutorialHand; }

int GameConfig::NormalChestMinScore() { return S().normalChestMinScore; }
int GameConfig::NormalChestMaxScore() { return S().normalChestMaxScore; }
int GameConfig::MegaChestMinScore() { return S().megaChestMinScore; }
int GameConfig::MegaChestMaxScore() { return S().megaChestMaxScore; }
bool GameConfig::IsDescriptionsActive() { return S().isDescriptionsActive; }
int GameConfig::RateUsShowInEachXCall() { return S().rateUsShowInEachXCall; }
int GameConfig::ShowRateUsAfterLevel() { return S().showRateUsAfterLevel; }
bool GameConfig::UseSkipFailScreen() { return S().useSkipFailScreen; }
bool GameConfig::UseDelayForFail() { return S().useDelayForFail; }
bool GameConfig::UseSound() { return S().useSound; }
bool GameConfig::UseCalendarEnd() { return S().useCalendarEnd; }
bool GameConfig::IsNoConnectionPopupActive() { return S().isNoConnectionPopupActive; }
int GameConfig::ProgressionCycle() { return S().progressionCycle; }
bool GameConfig::NegativeScoreEnabled() { return S().negativeScoreEnabled; }

std::optional<GameConfig::MiniGameOptions> GameConfig::GetMiniGameConfig(MiniGameTypes type) {
  // Uses find rather than operator[], so asking about a type without options does not create an
  // entry for it.
  auto it = S().miniGameConfigs.find(type);
  if (it == S().miniGameConfigs.end()) return std::nullopt;
  return it->second;
}

std::string GameConfig::GetMiniGameDescription(std::string_view gameCode) {
  // The map's transparent comparator lets the string_view be looked up without building a string.
  // An unknown code and a code without a text both give an empty string.
  auto it = S().levelDescriptions.find(gameCode);
  return it == S().levelDescriptions.end() ? std::string() : it->second;
}

bool GameConfig::CanGameShowPrimaryMoneyBubble(std::string_view gameCode) {
  return Contains(S().gamesHavingPrimaryMoneyBubble, gameCode);
}
bool GameConfig::CanGameShowSecondaryMoneyBubble(std::string_view gameCode) {
  return Contains(S().gamesHavingSecondaryMoneyBubble, gameCode);
}
bool GameConfig::CanGameShowCollectableKeys(std::string_view gameCode) {
  return Contains(S().gamesHavingKeyBubble, gameCode);
}
bool GameConfig::CanGameShowToolset(std::string_view gameCode) { return Contains(S().gamesHavingToolset, gameCode); }
bool GameConfig::CanGameTutorialHand(std::string_view gameCode) {
  return Contains(S().gamesHavingTutorialHand, gameCode);
}

std::optional<Utilities::EnumValue> GameConfig::GetCustomizableCharacterRewardedItemAtLevel(int index) {
  const auto& order = S().customizableCharacterRewardedItemUnlockOrder;
  // The negative test comes first so that the cast only sees values it leaves unchanged. With the
  // default empty order, every index gives nothing.
  if (index < 0 || static_cast<std::size_t>(index) >= order.size()) return std::nullopt;
  return order[static_cast<std::size_t>(index)];
}

// Replaces the level list alone. A caller that uses this setter directly must also set both
// micro-game orders to the same length to keep the indexes matched, as LevelOrderParser does.
void GameConfig::SetLevelOrder(std::vector<LevelIDs> order) { S().levelOrder = std::move(order); }
void GameConfig::SetFrontMicroGameOrder(std::vector<int> order) { S().frontMicroGameOrder = std::move(order); }
void GameConfig::SetEndMicroGameOrder(std::vector<int> order) { S().endMicroGameOrder = std::move(order); }

void GameConfig::SetMiniGameConfig(MiniGameTypes type, std::string_view key, std::string_view value) {
  // The first key for a type creates its option map; a repeated key replaces the old value and
  // leaves the type's other options as they were.
  S().miniGameConfigs[type].insert_or_assign(std::string(key), std::string(value));
}

// The list setters replace the whole list rather than add to it, so an empty vector turns the
// feature off for every game.
void GameConfig::SetPrimaryMoneyBubbleGames(std::vector<std::string> codes) {
  S().gamesHavingPrimaryMoneyBubble = std::move(codes);
}
void GameConfig::SetSecondaryMoneyBubbleGames(std::vector<std::string> codes) {
  S().gamesHavingSecondaryMoneyBubble = std::move(codes);
}
void GameConfig::SetKeyUsingGames(std::vector<std::string> codes) { S().gamesHavingKeyBubble = std::move(codes); }
void GameConfig::SetToolsetUsingGames(std::vector<std::string> codes) { S().gamesHavingToolset = std::move(codes); }
void GameConfig::SetTutorialHandGames(std::vector<std::string> codes) {
  S().gamesHavingTutorialHand = std::move(codes);
}
void GameConfig::SetNoConnectionPopupActive(bool value) { S().isNoConnectionPopupActive = value; }
void GameConfig::SetDescriptionStatus(bool value) { S().isDescriptionsActive = value; }
void GameConfig::SetRateUsShowInEachXCall(int value) { S().rateUsShowInEachXCall = value; }
void GameConfig::SetShowRateUsAfterLevel(int value) { S().showRateUsAfterLevel = value; }
void GameConfig::SetUseSkipFailScreen(bool value) { S().useSkipFailScreen = value; }
void GameConfig::SetUseDelayForFail(bool value) { S().useDelayForFail = value; }
void GameConfig::SetUseSound(bool value) { S().useSound = value; }
void GameConfig::SetUseCalendarEnd(bool value) { S().useCalendarEnd = value; }
void GameConfig::SetProgressionCycle(int value) { S().progressionCycle = value; }
void GameConfig::SetCustomizableCharacterUnlockOrderForTests(std::vector<Utilities::EnumValue> order) {
  S().customizableCharacterRewardedItemUnlockOrder = std::move(order);
}
void GameConfig::SetNegativeScoreEnabled(bool value) { S().negativeScoreEnabled = value; }

// For the text "Aa","Ha" the outer quotes go first, leaving Aa","Ha, and the split on the
// separator then gives Aa and Ha.
std::vector<std::string> GameConfig::CSVToStringArray(std::string_view text) {
  const auto first = text.find_first_not_of('"');
  // When the text is empty or holds only quotes, first is npos, and substr with it would throw;
  // the empty view is used instead. Otherwise a last non-quote character is certain to exist too.
  text = first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of('"') - first + 1);
  std::vector<std::string> items;
  // Each piece is copied into its own string, so the result does not depend on the lifetime of the
  // input text.
  for (auto piece : Utilities::SplitKeepingEmpty(text, STRINGSEPERATOR)) items.emplace_back(piece);
  return items;
}

bool GameConfig::LevelOrderParser(std::string_view text) {
  // An empty text returns without logging, unlike a malformed one.
  if (text.empty()) return false;
  const auto items = CSVToStringArray(text);
  std::vector<LevelIDs> order;
  std::vector<int> front;
  std::vector<int> end;
  order.reserve(items.size());
  front.reserve(items.size());
  end.reserve(items.size());
  // Results collect in local lists and are stored only after the loop, so a bad last item cannot
  // leave a half-replaced order.
  for (const auto& item : items) {
    auto parsed = ParseLevelOrderItem(item);
    if (!parsed) {
      engine::Debug::LogError(LevelOrderMismatchError);
      return false;
    }
    // One push to each list per item keeps the three lists the same length and in step.
    order.push_back(parsed->id);
    front.push_back(parsed->front);
    end.push_back(parsed->end);
  }
  SetLevelOrder(std::move(order));
  SetFrontMicroGameOrder(std::move(front));
  SetEndMicroGameOrder(std::move(end));
  return true;
}

void GameConfig::LevelOrderParse() {
  // An order that is already stored wins over the built-in one. The reverse does not hold:
  // LevelOrderParser has no such check, so a text applied later replaces the built-in order.
  if (!S().levelOrder.empty()) return;
  std::string text;
  for (const auto& id : S().localLevelOrderArray) {
    // The comma goes in front of every item but the first, producing the same quoted form that
    // CSVToStringArray takes apart.
    if (!text.empty()) text += ',';
    text += '"';
    text += id;
    text += '"';
  }
  // A copy is kept for LocalLevelOrderParsedString; it stays empty when an order was already
  // stored and the method returned early.
  S().localLevelOrderParsedString = text;
  LevelOrderParser(text);
}

// Unlike the other list getters, this returns a reference into the shared state, not a copy.
const std::vector<std::string>& GameConfig::LocalLevelOrder() { return S().localLevelOrderArray; }
std::string GameConfig::LocalLevelOrderParsedString() { return S().localLevelOrderParsedString; }

}  // namespace MiniGameSystem::Config
