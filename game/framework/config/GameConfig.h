#pragma once
// The game's static configuration: the level order with the micro-games before and after each
// level, per-game options, feature lists by game code, switches and thresholds. Every value
// has a built-in default; RCClientSetup overwrites most of them from remote values. Lists are
// handed out as copies, so callers cannot change the configuration. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/framework/gamedata/LevelIDs.h"
#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/utilities/EnumValue.h"

namespace MiniGameSystem::Config {

class GameConfig {
 public:
  using MiniGameOptions = std::map<std::string, std::string, std::less<>>;

  // Lists (copies).
  static std::vector<GameData::LevelIDs> LevelOrder();
  static std::vector<int> FrontMicroGameOrder();
  static std::vector<int> EndMicroGameOrder();
  static std::vector<std::string> GamesHavingPrimaryMoneyBubble();
  static std::vector<std::string> GamesHavingSecondaryMoneyBubble();
  static std::vector<std::string> GamesHavingKeyBubble();
  static std::vector<std::string> GamesHavingToolset();
  static std::vector<std::string> GamesHavingTutorialHand();

  // Values.
  static int NormalChestMinScore();
  static int NormalChestMaxScore();
  static int MegaChestMinScore();
  static int MegaChestMaxScore();
  static bool IsDescriptionsActive();
  static int RateUsShowInEachXCall();
  static int ShowRateUsAfterLevel();
  static bool UseSkipFailScreen();
  static bool UseDelayForFail();
  static bool UseSound();
  static bool UseCalendarEnd();
  static bool IsNoConnectionPopupActive();
  static int ProgressionCycle();
  static bool NegativeScoreEnabled();

  // Queries.
  static std::optional<MiniGameOptions> GetMiniGameConfig(GameData::MiniGameTypes type);
  static std::string GetMiniGameDescription(std::string_view gameCode);
  static bool CanGameShowPrimaryMoneyBubble(std::string_view gameCode);
  static bool CanGameShowSecondaryMoneyBubble(std::string_view gameCode);
  static bool CanGameShowCollectableKeys(std::string_view gameCode);
  static bool CanGameShowToolset(std::string_view gameCode);
  static bool CanGameTutorialHand(std::string_view gameCode);
  // The unlock-order item at that index; nothing for a negative index or one past the end.
  static std::optional<Utilities::EnumValue> GetCustomizableCharacterRewardedItemAtLevel(int index);

  // Setters.
  static void SetLevelOrder(std::vector<GameData::LevelIDs> order);
  static void SetFrontMicroGameOrder(std::vector<int> order);
  static void SetEndMicroGameOrder(std::vector<int> order);
  static void SetMiniGameConfig(GameData::MiniGameTypes type, std::string_view key, std::string_view value);
  static void SetPrimaryMoneyBubbleGames(std::vector<std::string> codes);
  static void SetSecondaryMoneyBubbleGames(std::vector<std::string> codes);
  static void SetKeyUsingGames(std::vector<std::string> codes);
  static void SetToolsetUsingGames(std::vector<std::string> codes);
  static void SetTutorialHandGames(std::vector<std::string> codes);
  static void SetNoConnectionPopupActive(bool value);
  static void SetDescriptionStatus(bool value);
  static void SetRateUsShowInEachXCall(int value);
  static void SetShowRateUsAfterLevel(int value);
  static void SetUseSkipFailScreen(bool value);
  static void SetUseDelayForFail(bool value);
  static void SetUseSound(bool value);
  static void SetUseCalendarEnd(bool value);
  static void SetProgressionCycle(int value);
  // Tests only: no configuration source sets the customizable character's unlock order.
  static void SetCustomizableCharacterUnlockOrderForTests(std::vector<Utilities::EnumValue> order);
  static void SetNegativeScoreEnabled(bool value);

  // Parsing.
  // A remote list: every double quote removed from both ends of the text, the rest split on
  // the three characters `","`, empty items kept (an empty text gives one empty item).
  static std::vector<std::string> CSVToStringArray(std::string_view text);
  // Applies a remote "LevelOrder" text: one item per level, each front digits, a LevelIDs
  // name, end digits (characters after the end digits are ignored). Only when every item
  // parses are the level order and both micro-game orders replaced together; a malformed
  // item logs the mismatch error and changes nothing. An empty text changes nothing.
  // Answers whether the order was applied.
  static bool LevelOrderParser(std::string_view text);
  // The built-in fallback: when the level order is still empty, parses the 32 built-in levels.
  static void LevelOrderParse();

  // The 32 built-in level identifiers, in play order.
  static const std::vector<std::string>& LocalLevelOrder();
  // The text that LevelOrderParse built from them (empty until it has run).
  static std::string LocalLevelOrderParsedString();

  static constexpr std::string_view LevelOrderMismatchError =
      "Remote LevelIDs are mismatched! Please Try Updating The Application";
};

}  // namespace MiniGameSystem::Config
