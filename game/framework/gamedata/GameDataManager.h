#pragma once
// Owner of the player's saved progress and the small economy: primary and secondary money,
// chest keys, the next level index, the status of every rewarded item, the customizable
// character's unlock position, the sound and vibration switches and the day flags. Everything
// lives in the settings store and is written at once; money earned during a level is kept as
// session money and banked when the level session ends, won or lost.
//
// Static members act on the one instance set by Initialize; without one, getters answer 0 or
// false and operations log an error and do nothing.
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "game/framework/gamedata/CustomizableCharacterData.h"
#include "game/framework/gamedata/FeedbackType.h"
#include "game/framework/gamedata/GameDataClass.h"
#include "game/framework/gamedata/ItemStatus.h"
#include "game/framework/gamedata/MiniGameTypes.h"
#include "game/framework/managers/LevelEndParameters.h"
#include "game/framework/utilities/EnumValue.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Object.h"
#include "platform/engine/Sprite.h"

namespace MiniGameSystem::GameData {

class GameDataManager : public engine::Behaviour {
 public:
  static constexpr std::string_view COLLECTEDTHISLEVEL = "__KEYCOLLECTEDTHISLEVEL__";

  GameDataManager();

  // Authored: the customizable character's head-item pictures, indexed like the unlock order.
  std::vector<std::shared_ptr<engine::Sprite>> RewardedObjectSpritesHideable;
  const std::vector<std::shared_ptr<engine::Sprite>>& RewardedObjectSprites() const { return RewardedObjectSpritesHideable; }

  // Events raised here.
  static inline engine::OwnedEvent<GameDataManager, int, const FeedbackTypeList&> RealScoreUpdated;
  static inline engine::OwnedEvent<GameDataManager, int, const FeedbackTypeList&> RealSecondaryScoreUpdated;
  static inline engine::OwnedEvent<GameDataManager> KeyCountUpdated;
  static inline engine::OwnedEvent<GameDataManager> SelectedObjectChanged;
  static inline engine::OwnedEvent<GameDataManager> CharacterSlotsUpdated;

  // Life cycle: loads the record, migrates old keys, builds the rewarded-item table, listens
  // to the level-session and screen events, loads the character record.
  void Initialize();
  // Loads only the character record.
  void PartialInitialize();

  // Properties.
  static GameDataClass* GameData();  // null without an instance
  static int CurrentLevel();
  static void SetCurrentLevel(int value);
  static int Score();
  static void SetScore(int value);
  static int SecondaryScore();
  static void SetSecondaryScore(int value);
  static int KeyCount();
  static void SetKeyCount(int value);
  static int RewardedSpinCount();
  static void SetRewardedSpinCount(int value);
  // An instance exists, the game uses sound (GameConfig.UseSound) and the saved flag is on.
  static bool IsSoundEnabled();
  static void SetIsSoundEnabled(bool value);
  static bool IsVibrateEnabled();
  static bool CollectedKeyThisRound();
  static CustomizableCharacterData::HeadSlotTypes HeadSlotType();
  static int RewardLevel();

  // Money and keys.
  static void OnBonusGameScored(int gainedScore);
  // No check here: callers check with DoesPlayerHaveXPrimaryMoney first.
  static void OnSpendMoney(int price);
  static bool DoesPlayerHaveXPrimaryMoney(int x);
  static bool DoesPlayerHaveXSecondaryMoney(int x);
  static void MGSBridgeSessionScore(int amount, const FeedbackTypeList& feedback, bool primary);
  static void MGSBridgePermanentScore(int amount, const FeedbackTypeList& feedback, bool primary);

  // Rewarded items.
  // The item key: the type's name, "_RewardedItem_", the id in decimal.
  static std::string CastItemDataToString(MiniGameTypes type, int itemId);
  static ItemStatus GetRewardedItemData(MiniGameTypes type, int itemId);
  // Writes the item key and saves the store to disk at once; raises SelectedObjectChanged
  // when the status is Selected. Selecting does not unselect the others.
  static void SetRewardedItemData(MiniGameTypes type, int itemId, ItemStatus status);
  static int GetRewardedItemCount(MiniGameTypes type);
  // Tests only: the item count of a game of the rewarded-items table, in place of the table's
  // own; set before Initialize builds the items. A count below 0 drops the override.
  static void OverrideRewardedItemCountForTests(MiniGameTypes type, int count);
  // The lowest selected item id, 0 when none is.
  static int GetSelectedRewardedItem(MiniGameTypes type);
  // Makes the item the selected one: the old selection is stored Unlock, the item Selected,
  // and SelectedObjectChanged is raised once. An item that does not exist is logged and
  // changes nothing.
  static void SelectRewardedItem(MiniGameTypes type, int itemId);

  // Customizable character.
  static int GetNextAvailableCustomizableCharacterRewardedItemIndex();
  // The search behind it, over any unlock order: from rewardLevelIndex upward, then from 0 up
  // to rewardLevelIndex, the first index whose item is not in its slot; -1 when every item is.
  static int FindNextAvailableItemIndex(int rewardLevelIndex, std::span<const Utilities::EnumValue> unlockOrder,
                                        const std::function<bool(const Utilities::EnumValue&)>& isNotInSlot);
  static bool IsCustomizableCharacterSlotNotEqual(const std::type_index& slotType, const Utilities::EnumValue& item);
  void CustomizableCharacterClaimNextObject();
  void CustomizableCharacterDontClaimNextObject();

  void OnDestroy() override;

 private:
  static GameDataManager* Instance();
  static GameDataManager* RequireInstance(const char* operation);

  // The item count of the table's entry, the tests' override first.
  static int TableItemCount(std::size_t tableIndex);

  void BackwardsCompatibility();
  void RewardedObjectKeysInitialize();
  void SubscribeToEvents();

  // Listeners.
  void OnLevelSessionStarted();
  void OnLevelSessionCompleted(const Managers::LevelEndParameters& parameters);
  void OnLevelRestarted();
  void OnLevelSessionScored(int amount, const FeedbackTypeList& feedback);
  void OnLevelSessionSecondaryScored(int amount, const FeedbackTypeList& feedback);
  void OnChestMetaKeyBubblePopped();
  void ResetChestroomKeys();
  void OnChestOpened(int amount, bool isRewarded, bool isPrimaryScore);
  void OnVibrationButtonClicked();
  void OnSoundButtonClicked();
  void OnMoneyBubbleRewardedWatched(int amount, bool isSecondary, const FeedbackTypeList& feedback);

  void AddScore(int amount, const FeedbackTypeList& feedback);
  void AddSecondaryScore(int amount, const FeedbackTypeList& feedback);

  static inline engine::Ref<GameDataManager> _instance;
  static inline std::map<MiniGameTypes, std::vector<ItemStatus>> _rewardedObjectsData;
  static inline std::map<MiniGameTypes, int> _itemCountOverrides;

  GameDataClass _gameData;
  int _currentSessionScore = 0;
  int _currentSessionSecondaryScore = 0;
  CustomizableCharacterData _characterData;
};

}  // namespace MiniGameSystem::GameData
