/*
 * Answers from the player's data and the game config whether a kind may open at the moment of
 * asking. The host reaches a rule through MicroGameConditionWrapper, which uses the kind as an
 * index into the OpenConditions table and keeps the pointer it finds. The rules hold no state of
 * their own, so an answer can change between two calls as money, items or keys change.
 */
#include "game/microgames/MicroGameOpenCondition.h"

#include "game/framework/config/GameConfig.h"
#include "game/framework/gamedata/GameDataManager.h"

namespace MiniGameSystem::GameMechBehaviours::MicroGames {

using Config::GameConfig;
using GameData::GameDataManager;

namespace {

// The lookup gives an empty optional when no item is configured at the next index, which refuses
// both character offers, for video and for money.
bool CharacterHasNextItem() {
  return GameConfig::GetCustomizableCharacterRewardedItemAtLevel(
             GameDataManager::GetNextAvailableCustomizableCharacterRewardedItemIndex())
      .has_value();
}

}  // namespace

bool RewardedObjectPopupMoneyOpenCondition::_CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool restarted,
                                                                       const std::string&, bool hasRewarded,
                                                                       int prize) const {
  return !restarted && hasRewarded && GameDataManager::DoesPlayerHaveXPrimaryMoney(prize);
}

bool ToolsetOpenCondition::_CheckMicrogameCanBeOpened(GameData::MiniGameTypes miniGameType, bool,
                                                      const std::string& gameType, bool, int) const {
  // Two items refuse whatever the config says; from three on, the config decides for this game
  // code. The restart flag is ignored, so the toolset can open again after a restart.
  return GameDataManager::GetRewardedItemCount(miniGameType) >= 3 && GameConfig::CanGameShowToolset(gameType);
}

bool ChestroomOpenCondition::_CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool, const std::string& gameType, bool,
                                                        int) const {
  return GameConfig::CanGameShowCollectableKeys(gameType);
}

bool ChestroomKeySystemOpenCondition::_CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool,
                                                                 const std::string& gameType, bool, int) const {
  return GameConfig::CanGameShowCollectableKeys(gameType) && !GameDataManager::CollectedKeyThisRound();
}

bool ProgressOpenCondition::_CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool, const std::string&, bool,
                                                       int) const {
  // Below -1 the bar's points run out before the level's point: off, as 0 is.
  const int cycle = GameConfig::ProgressionCycle();
  // A cycle of -1 or 4 passes; 0 and -2 do not.
  return cycle != 0 && cycle >= -1;
}

bool CustomizableCharacterPopupRWOpenCondition::_CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool restarted,
                                                                           const std::string&, bool, int) const {
  return !restarted && CharacterHasNextItem();
}

bool CustomizableCharacterPopupMoneyOpenCondition::_CheckMicrogameCanBeOpened(GameData::MiniGameTypes, bool restarted,
                                                                              const std::string&, bool,
                                                                              int prize) const {
  return !restarted && GameDataManager::DoesPlayerHaveXPrimaryMoney(prize) && CharacterHasNextItem();
}

const std::array<std::unique_ptr<MicroGameOpenCondition>, MicroGameTypesCount>& MicroGameConditionWrapper::OpenConditions() {
  // Built once, on the first call. The table owns the rules while the wrappers keep raw pointers
  // to them, so the entries have to stay in place.
  static const auto rules = [] {
    std::array<std::unique_ptr<MicroGameOpenCondition>, MicroGameTypesCount> r;
    // The position must equal the kind's enum value. A slot left empty gives the host no rule, and
    // its Check then refuses that kind without logging anything.
    r[0] = std::make_unique<RewardedObjectPopupRWOpenCondition>();
    r[1] = std::make_unique<RewardedObjectPopupRWOpenCondition>();
    r[2] = std::make_unique<WheelOfFortuneOpenCondition>();
    r[3] = std::make_unique<RewardedObjectPopupMoneyOpenCondition>();
    r[4] = std::make_unique<RewardedObjectPopupMoneyOpenCondition>();
    r[5] = std::make_unique<RewardedObjectPopupRWOpenCondition>();
    r[6] = std::make_unique<ToolsetOpenCondition>();
    r[7] = std::make_unique<ChestroomOpenCondition>();
    r[8] = std::make_unique<ChestroomKeySystemOpenCondition>();
    r[9] = std::make_unique<ProgressOpenCondition>();
    r[10] = std::make_unique<CustomizableCharacterPopupRWOpenCondition>();
    r[11] = std::make_unique<CustomizableCharacterPopupMoneyOpenCondition>();
    return r;
  }();
  return rules;
}

}  // namespace MiniGameSystem::GameMechBehaviours::MicroGames
